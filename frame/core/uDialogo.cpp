/*
 * Passes each message through Mensagem, which fills in a blank text and then hands the message to
 * the installed answerer or, with none set, to mostrar. That one opens a modal Qt box, or writes
 * to stderr when no widget application is running. The answerer is one process-wide function, and
 * it receives the text with its line endings untouched.
 */
#include "frame/core/uDialogo.h"

#include "frame/core/uException.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {
TDialogo::TRespondedor& respondedor()
{
    static TDialogo::TRespondedor r;
    return r;
}

QMessageBox::Icon iconeQt(TIcone icone)
{
    switch (icone) {
    case TIcone::Informacao:
        return QMessageBox::Information;
    case TIcone::Aviso:
        return QMessageBox::Warning;
    case TIcone::Erro:
        return QMessageBox::Critical;
    case TIcone::Pergunta:
        return QMessageBox::Question;
    case TIcone::Nenhum:
        break;
    }
    return QMessageBox::NoIcon;
}

TBotao mostrar(const TMensagem& m)
{
    // Without a widget application (the schema tool) the message goes to the terminal.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QTextStream(stderr) << m.Titulo << u": "_s << TDialogo::TextoParaTela(m.Texto) << Qt::endl;
        // Nobody can answer here, so the default button is the answer, else OK if offered, else
        // No. Confirmar with its own default mbYes therefore returns true.
        return m.Padrao != mbNenhum ? m.Padrao : (m.Botoes & mbOK ? mbOK : mbNo);
    }
    QMessageBox box(iconeQt(m.Icone), m.Titulo, TDialogo::TextoParaTela(m.Texto), QMessageBox::NoButton,
                    QApplication::activeWindow());
    struct Par
    {
        TBotao nosso;
        QMessageBox::StandardButton qt;
    };
    const Par pares[] = {{mbOK, QMessageBox::Ok},
                         {mbYes, QMessageBox::Yes},
                         {mbNo, QMessageBox::No},
                         {mbCancel, QMessageBox::Cancel}};
    for (const Par& p : pares) {
        if (m.Botoes & p.nosso) {
            QPushButton* b = box.addButton(p.qt);
            if (p.qt == QMessageBox::Yes)
                b->setText(u"&Sim"_s);
            else if (p.qt == QMessageBox::No)
                b->setText(u"&Não"_s);
            else if (p.qt == QMessageBox::Cancel)
                b->setText(u"Cancelar"_s);
            // A default that is not among the offered buttons never gets here and has no effect on
            // the box.
            if (m.Padrao == p.nosso)
                box.setDefaultButton(p.qt);
        }
    }
    const int r = box.exec();
    for (const Par& p : pares)
        if (r == p.qt)
            return p.nosso;
    // For a result that matches no pair, the least committing button offered wins: Cancel, then
    // No, then OK.
    return (m.Botoes & mbCancel) ? mbCancel : (m.Botoes & mbNo ? mbNo : mbOK);
}
} // namespace

TBotao TDialogo::Mensagem(const QString& texto, const QString& titulo, TIcone icone, int botoes,
                          TBotao padrao, std::source_location origem)
{
    // The wrappers pass their own origem on; without that, a blank text would name a line of this
    // file instead of the caller's.
    const TMensagem m{texto.trimmed().isEmpty() ? Exception::TextoSemDescricao(origem) : texto, titulo, icone,
                      botoes, padrao};
    if (respondedor())
        return respondedor()(m);
    return mostrar(m);
}

void TDialogo::Informacao(const QString& texto, const QString& titulo, std::source_location origem)
{
    Mensagem(texto, titulo, TIcone::Informacao, mbOK, mbNenhum, origem);
}

void TDialogo::Erro(const QString& texto, const QString& titulo, std::source_location origem)
{
    Mensagem(texto, titulo, TIcone::Erro, mbOK, mbNenhum, origem);
}

bool TDialogo::Confirmar(const QString& texto, const QString& titulo, TIcone icone, TBotao padrao,
                         std::source_location origem)
{
    return Mensagem(texto, titulo, icone, mbYes | mbNo, padrao, origem) == mbYes;
}

void TDialogo::DefinirRespondedor(TRespondedor r)
{
    respondedor() = std::move(r);
}

QString TDialogo::TextoParaTela(const QString& texto)
{
    QString t = texto;
    // The pair must go first: replacing "\r" first would turn one "\r\n" into two line breaks.
    t.replace(u"\r\n"_s, u"\n"_s);
    t.replace(u'\r', u'\n');
    return t;
}
