/*
 * Edits one record in a form with two states. While locked, only the code field and its search
 * button take input; loading a code or starting a new record puts an object in vgLogistico and
 * unlocks the other fields. Typed text stays in the widgets until SalvarRegistro converts it and
 * copies it into that object. A code reaches Carregar either from the field or from the search
 * dialog, and Limpar drops the object, so whatever is still needed from it has to be read first.
 */
#include "masterdata/uFrmEnderecoLogistico.h"
#include "ui_uFrmEnderecoLogistico.h"

#include "frame/core/uException.h"
#include "frame/uFuncao.h"
#include "frame/uTHistorico.h"
#include "masterdata/uFrmEnderecoLogisticoPesquisar.h"
#include "masterdata/uTEnderecoLogistico.h"

#include <QEvent>
#include <QLocale>
#include <QRegularExpressionValidator>

#include <optional>

using namespace Qt::StringLiterals;

TFrmEnderecoLogistico::TFrmEnderecoLogistico(QWidget* parent)
    : TfrmPadrao(parent), ui(std::make_unique<Ui::FrmEnderecoLogistico>())
{
    ui->setupUi(this);
    vgCodigoFuncao = CodigoDe(Funcao::DadosLogisticosEquipamentosTransitaveis);
    ui->EdtDescricao->setMaxLength(TEnderecoLogistico::TamanhoDescricao);
    ui->EdtSequencia->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"[0-9]{0,10}"_s), this));
    // Whole numbers, typed with or without thousands separators, shown with them once left.
    for (QLineEdit* campo : {ui->EdtPeso, ui->EdtAltura, ui->EdtLargura, ui->EdtComprimento}) {
        // The pattern limits characters, not their arrangement: "1,,2" gets through, so LerNumero
        // decides whether the text is a number.
        campo->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9.,]{0,16}"_s), this));
        connect(campo, &QLineEdit::editingFinished, this, [campo] {
            if (campo->text().trimmed().isEmpty())
                return;
            // Text that LerNumero cannot read stays as typed, for NumeroDoTexto to deal with on
            // saving. With a Brazilian default locale, 1500 becomes "1.500".
            if (const std::optional<int> numero = TEnderecoLogistico::LerNumero(campo->text()))
                campo->setText(QLocale().toString(*numero));
        });
    }
    // textChanged also fires for setText and clear, so the volume follows a loaded or cleared
    // record as well as typing.
    for (QLineEdit* medida : {ui->EdtAltura, ui->EdtLargura, ui->EdtComprimento})
        connect(medida, &QLineEdit::textChanged, this, [this] { AtualizarVolume(); });

    LigarCampoCodigo(ui->EdtCodigo, [this](const QString& texto) { Carregar(texto); });
    connect(ui->ImgPesquisar, &QToolButton::clicked, this, [this] { Tratar([this] { Pesquisar(); }); });

    Limpar();
    Desabilitar();
    // The field the window opens on, before its first activation.
    ui->EdtCodigo->setFocus();
}

// Defined here because the header only forward-declares the Ui class and TEnderecoLogistico, and
// unique_ptr needs the complete types to delete them.
TFrmEnderecoLogistico::~TFrmEnderecoLogistico() = default;

bool TFrmEnderecoLogistico::event(QEvent* evento)
{
    // The code field is enabled only in the locked state, so returning to the window during an
    // edit leaves the focus where it was.
    if (evento->type() == QEvent::WindowActivate && ui->EdtCodigo->isEnabled())
        ui->EdtCodigo->setFocus();
    return TfrmPadrao::event(evento);
}

// ---------------------------------------------------------------- modes

void TFrmEnderecoLogistico::Desabilitar()
{
    TfrmPadrao::Desabilitar();
    ui->EdtCodigo->setEnabled(true);
    ui->ImgPesquisar->setEnabled(true);
    // The casts give the braced list a single element type; with mixed widget pointers the loop
    // would not compile.
    for (QWidget* campo : {static_cast<QWidget*>(ui->EdtDescricao), static_cast<QWidget*>(ui->EdtSequencia),
                           static_cast<QWidget*>(ui->EdtPeso), static_cast<QWidget*>(ui->ChkValidaPeso),
                           static_cast<QWidget*>(ui->grpCapacidade)})
        campo->setEnabled(false);
    HabilitarAtalhos({aNovo, aPesquisar});
}

void TFrmEnderecoLogistico::Habilitar()
{
    TfrmPadrao::Habilitar();
    ui->EdtCodigo->setEnabled(false);
    ui->ImgPesquisar->setEnabled(false);
    for (QWidget* campo : {static_cast<QWidget*>(ui->EdtDescricao), static_cast<QWidget*>(ui->EdtSequencia),
                           static_cast<QWidget*>(ui->EdtPeso), static_cast<QWidget*>(ui->ChkValidaPeso),
                           static_cast<QWidget*>(ui->grpCapacidade)})
        campo->setEnabled(true);
}

// Every field but the code, which keeps what was typed or saved there.
void TFrmEnderecoLogistico::Limpar()
{
    for (QLineEdit* campo : {ui->EdtDescricao, ui->EdtSequencia, ui->EdtPeso, ui->EdtAltura, ui->EdtLargura,
                             ui->EdtComprimento, ui->EdtVolume})
        campo->clear();
    ui->ChkValidaPeso->setChecked(false);
    vgLogistico.reset();
}

void TFrmEnderecoLogistico::LimparVariaveis()
{
    vgLogistico.reset();
    TfrmPadrao::LimparVariaveis();
}

void TFrmEnderecoLogistico::Novo()
{
    // Limpar keeps the code and resets vgLogistico, so the code is cleared separately and the new
    // object is created only afterwards.
    Limpar();
    ui->EdtCodigo->clear();
    vgLogistico = std::make_unique<TEnderecoLogistico>();
    Habilitar();
    HabilitarAtalhos({aSalvar, aCancelar});
    ui->EdtSequencia->setFocus();
}

// ---------------------------------------------------------------- loading and showing

void TFrmEnderecoLogistico::Carregar(const QString& pTexto)
{
    // An edit in progress is never replaced: while the form is unlocked the request is ignored,
    // whether it was typed or came from Pesquisar.
    if (vgHabilitado || pTexto.trimmed().isEmpty())
        return;
    // Clearing comes before the lookup, so a failed one leaves no data of the previous record. The
    // handler then empties the code, returns the focus to it and passes the exception on.
    Limpar();
    try {
        vgLogistico = TEnderecoLogistico::Pesquisar(TEnderecoLogistico::CodigoDoTexto(pTexto));
    } catch (const Exception&) {
        ui->EdtCodigo->clear();
        ui->EdtCodigo->setFocus();
        throw;
    }
    Exibir(*vgLogistico);
    Habilitar();
    HabilitarAtalhos({aSalvar, aCancelar, aExcluir});
    ui->EdtSequencia->setFocus();
}

void TFrmEnderecoLogistico::Exibir(const TEnderecoLogistico& pLogistico)
{
    const QLocale local;
    ui->EdtCodigo->setText(QString::number(pLogistico.Codigo()));
    ui->EdtDescricao->setText(pLogistico.Descricao());
    ui->EdtSequencia->setText(QString::number(pLogistico.Sequencia()));
    ui->EdtPeso->setText(local.toString(pLogistico.Peso()));
    ui->ChkValidaPeso->setChecked(pLogistico.ValidaPeso());
    // Setting the three dimensions triggers AtualizarVolume each time, so the volume shown is
    // worked out from the fields, not read from the record. It is final after the last of them.
    ui->EdtAltura->setText(local.toString(pLogistico.Altura()));
    ui->EdtLargura->setText(local.toString(pLogistico.Largura()));
    ui->EdtComprimento->setText(local.toString(pLogistico.Comprimento()));
}

void TFrmEnderecoLogistico::AtualizarVolume()
{
    const QString altura = ui->EdtAltura->text();
    const QString largura = ui->EdtLargura->text();
    const QString comprimento = ui->EdtComprimento->text();
    if (altura.trimmed().isEmpty() && largura.trimmed().isEmpty() && comprimento.trimmed().isEmpty()) {
        ui->EdtVolume->clear();
        return;
    }
    const std::optional<int> a = TEnderecoLogistico::LerNumero(altura);
    const std::optional<int> l = TEnderecoLogistico::LerNumero(largura);
    const std::optional<int> c = TEnderecoLogistico::LerNumero(comprimento);
    // The values are dereferenced only when all three were read. One unreadable dimension, or no
    // result from CalcularVolume, leaves the volume blank.
    const std::optional<qint64> volume =
        a && l && c ? TEnderecoLogistico::CalcularVolume(*a, *l, *c) : std::optional<qint64>();
    ui->EdtVolume->setText(volume ? QLocale().toString(*volume) : QString());
}

void TFrmEnderecoLogistico::Pesquisar()
{
    const int codigo = TFrmEnderecoLogisticoPesquisar::Escolher(this);
    // Zero covers both a cancelled dialog and one without a row, and leaves the form untouched.
    if (codigo == 0)
        return;
    Carregar(QString::number(codigo));
}

// ---------------------------------------------------------------- save and delete

void TFrmEnderecoLogistico::SalvarRegistro()
{
    if (!vgLogistico)
        Abort();
    ComClasse([this] {
        TEnderecoLogistico& l = *vgLogistico;
        l.setCodigo(TEnderecoLogistico::CodigoDoTexto(ui->EdtCodigo->text()));
        l.setSequencia(TEnderecoLogistico::NumeroDoTexto(ui->EdtSequencia->text(), u"Sequência"_s));
        l.setDescricao(ui->EdtDescricao->text());
        l.setValidaPeso(ui->ChkValidaPeso->isChecked());
        l.setPeso(TEnderecoLogistico::NumeroDoTexto(ui->EdtPeso->text(), u"Peso(gr)"_s));
        l.setAltura(TEnderecoLogistico::NumeroDoTexto(ui->EdtAltura->text(), u"Altura (cm)"_s));
        l.setLargura(TEnderecoLogistico::NumeroDoTexto(ui->EdtLargura->text(), u"Largura (cm)"_s));
        l.setComprimento(
            TEnderecoLogistico::NumeroDoTexto(ui->EdtComprimento->text(), u"Comprimento (cm)"_s));
        // Uses the dimensions just stored in the record, so it has to follow their setters. Where
        // no volume can be calculated, 0 is saved.
        l.setVolume(TEnderecoLogistico::CalcularVolume(l.Altura(), l.Largura(), l.Comprimento()).value_or(0));
        // The status stays as loaded: an edited record keeps it, a new one is stored active.
        l.Salvar(*vgHistorico);
    });
    // Read before Limpar destroys the record. Limpar leaves the code field alone, so the saved
    // code stays visible in the otherwise empty form.
    ui->EdtCodigo->setText(QString::number(vgLogistico->Codigo()));
    Limpar();
    ui->pgcCadastro->setFocus();
}

void TFrmEnderecoLogistico::ExcluirRegistro()
{
    // A record from Novo that has not been saved has no code to delete by, so it stops here as a
    // missing record does.
    if (!vgLogistico || vgLogistico->Codigo() == 0)
        Abort();
    ComClasse([this] { TEnderecoLogistico::Excluir(vgLogistico->Codigo(), *vgHistorico); });
    ui->EdtCodigo->clear();
}
