/*
 * Puts up the dialogs the report code needs, each behind a function object kept at file scope. A
 * call first looks at its function object: when one is set it answers in place of the dialog, and
 * the parent widget goes unused; when empty, the Qt dialog runs modally. The Definir functions
 * replace these objects for the whole program, so a replacement stays in force until another call
 * changes it.
 */
#include "frame/report/uDialogosRelatorio.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>

using namespace Qt::StringLiterals;

namespace {
TDialogosRelatorio::TPerguntaImpressora gImpressora;
TDialogosRelatorio::TPerguntaArquivo gArquivo;
TDialogosRelatorio::TPerguntaEmail gEmail;
TDialogosRelatorio::TExibicao gExibicao;
} // namespace

bool TDialogosRelatorio::PerguntarImpressora(QPrinter& impressora, QWidget* pai)
{
    if (gImpressora)
        return gImpressora(impressora);
    QPrintDialog dlg(&impressora, pai);
    return dlg.exec() == QDialog::Accepted;
}

// Returns whatever name the dialog gives; nothing is created or opened here, so writing the file
// is left to the caller.
QString TDialogosRelatorio::PerguntarArquivo(const QString& titulo, const QString& filtro,
                                             const QString& sugestao, QWidget* pai)
{
    if (gArquivo)
        return gArquivo(titulo, filtro, sugestao);
    // Exports replace an existing file without asking.
    return QFileDialog::getSaveFileName(pai, titulo, sugestao, filtro, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

// Both arguments supply the starting values and receive the answers. With the real dialog they are
// written only after OK, so a cancel leaves them as they were.
bool TDialogosRelatorio::PerguntarEmail(TMensagemEmail& mensagem, TConfigEmail& config, QWidget* pai)
{
    if (gEmail)
        return gEmail(mensagem, config);
    QDialog dlg(pai);
    dlg.setWindowTitle(u"Enviar por E-mail"_s);
    auto* form = new QFormLayout(&dlg);
    auto* para = new QLineEdit(mensagem.Para.join(u"; "_s), &dlg);
    auto* assunto = new QLineEdit(mensagem.Assunto, &dlg);
    auto* servidor = new QLineEdit(config.Servidor, &dlg);
    auto* porta = new QSpinBox(&dlg);
    // The range has to be set before the value, since a spin box starts at 0 to 99 and would cut
    // 587 down to 99. A stored port of 0 is shown as 1.
    porta->setRange(1, 65535);
    porta->setValue(config.Porta);
    auto* usuario = new QLineEdit(config.Usuario, &dlg);
    auto* senha = new QLineEdit(config.Senha, &dlg);
    senha->setEchoMode(QLineEdit::Password);
    auto* remetente = new QLineEdit(config.Remetente, &dlg);
    form->addRow(u"Para:"_s, para);
    form->addRow(u"Assunto:"_s, assunto);
    form->addRow(u"Servidor SMTP:"_s, servidor);
    form->addRow(u"Porta:"_s, porta);
    form->addRow(u"Usuário:"_s, usuario);
    form->addRow(u"Senha:"_s, senha);
    form->addRow(u"Remetente:"_s, remetente);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
    form->addRow(botoes);
    QObject::connect(botoes, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(botoes, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    mensagem.Para.clear();
    // Either separator is accepted, so "a; b,c" gives three recipients; trimming removes the blank
    // that the "; " join above puts in.
    for (const QString& p : para->text().split(QRegularExpression(u"[;,]"_s), Qt::SkipEmptyParts))
        mensagem.Para << p.trimmed();
    mensagem.Assunto = assunto->text();
    config.Servidor = servidor->text().trimmed();
    config.Porta = porta->value();
    config.Usuario = usuario->text();
    config.Senha = senha->text();
    config.Remetente = remetente->text().trimmed();
    // Runs last, once every field of config holds its new value.
    config.Gravar();
    return true;
}

void TDialogosRelatorio::Exibir(QDialog& janela)
{
    if (gExibicao)
        gExibicao(janela);
    else
        janela.exec();
}

void TDialogosRelatorio::DefinirImpressora(TPerguntaImpressora f)
{
    gImpressora = std::move(f);
}

void TDialogosRelatorio::DefinirArquivo(TPerguntaArquivo f)
{
    gArquivo = std::move(f);
}

void TDialogosRelatorio::DefinirEmail(TPerguntaEmail f)
{
    gEmail = std::move(f);
}

void TDialogosRelatorio::DefinirExibicao(TExibicao f)
{
    gExibicao = std::move(f);
}
