/*
 * Edits the system parameters through controls that carry their parameter's name and type as
 * dynamic properties. Carregar reads the packet vgParametros into the controls, the handlers wired
 * by Conectar write each user edit back to the packet, and SalvarRegistro stores the packet and
 * reloads it. The log level stands apart: it is read from and written to the workstation's
 * configuration. Cancelar asks for confirmation while vgHabilitado is set, and Alterado sets the
 * edit mode again after a save.
 */
#include "frame/uFrmParametrosCadastrar.h"
#include "ui_uFrmParametrosCadastrar.h"

#include "frame/core/uDialogo.h"
#include "frame/core/uException.h"
#include "frame/uAplicacao.h"
#include "frame/uFuncao.h"
#include "frame/uLoggerSingleton.h"
#include "frame/uTConfiguracaoEstacao.h"
#include "frame/uTParametro.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>

using namespace Qt::StringLiterals;

namespace {
// A control without the property gives an empty name, which Carregar and Conectar use to skip line
// edits and combo boxes that hold no parameter. Check boxes are not filtered this way, so each one
// needs the property.
QString Parametro(const QWidget* controle)
{
    return controle->property("parametro").toString();
}

// "N" marks a line edit that takes digits only, "I" a combo box stored by its position; other
// combo boxes are stored by their text.
QString Tipo(const QWidget* controle)
{
    return controle->property("tipo").toString();
}
} // namespace

TfrmParametrosCadastrar::TfrmParametrosCadastrar(QWidget* parent)
    : TfrmPadrao(parent), ui(std::make_unique<Ui::frmParametrosCadastrar>())
{
    ui->setupUi(this);
    vgCodigoFuncao = CodigoDe(Funcao::ParametrosSistema);
    ui->lblSngpcAjuda->setText(TDialogo::TextoParaTela(TParametro::AjudaSngpc()));
    // Connected before the first row is selected, so that the selection also sets the page.
    connect(ui->lstPaginas, &QListWidget::currentRowChanged, ui->pgcParametros,
            &QStackedWidget::setCurrentIndex);
    ui->lstPaginas->setCurrentRow(0);
    Conectar();
    try {
        Carregar();
    } catch (const Exception& e) {
        // Raises out of the constructor: when the parameters cannot be loaded, no window is
        // created.
        LogException(e.Message());
    }
    Habilitar();
}

TfrmParametrosCadastrar::~TfrmParametrosCadastrar() = default;

// The signals clicked, activated and textEdited come from the user's actions, not from setChecked,
// setCurrentIndex or setText. Values set by Carregar or by a handler therefore do not run the
// handlers again.
void TfrmParametrosCadastrar::Conectar()
{
    // Only digits reach the number fields, typed or pasted.
    const auto* digitos = new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), this);
    const auto caixas = findChildren<QCheckBox*>();
    for (QCheckBox* caixa : caixas)
        connect(caixa, &QCheckBox::clicked, this, [this, caixa] { Tratar([&] { CheckBoxClick(caixa); }); });
    const auto escolhas = findChildren<QComboBox*>();
    for (QComboBox* escolha : escolhas) {
        if (!Parametro(escolha).isEmpty())
            connect(escolha, &QComboBox::activated, this,
                    [this, escolha] { Tratar([&] { ComboBoxClick(escolha); }); });
    }
    const auto campos = findChildren<QLineEdit*>();
    for (QLineEdit* campo : campos) {
        if (Tipo(campo) == u"N"_s) {
            campo->setValidator(digitos);
            connect(campo, &QLineEdit::textEdited, this,
                    [this, campo] { Tratar([&] { NumeroChange(campo); }); });
        }
    }
    connect(ui->edtIdentCD, &QLineEdit::textEdited, this, [this](const QString& texto) {
        // setText moves the cursor to the end, so the position is kept and put back; otherwise
        // typing in the middle of the text would jump. Only the display changes here: the packet
        // gets the value in GravarIdentificacao.
        const int posicao = ui->edtIdentCD->cursorPosition();
        ui->edtIdentCD->setText(TParametro::TratarIdentificacaoCD(texto));
        ui->edtIdentCD->setCursorPosition(posicao);
        Alterado();
    });
    connect(ui->edtIdentCD, &QLineEdit::editingFinished, this,
            [this] { Tratar([&] { GravarIdentificacao(); }); });
    connect(ui->edtIdentCD, &QLineEdit::returnPressed, this, &TfrmParametrosCadastrar::FocarProximoControle);
}

void TfrmParametrosCadastrar::Carregar()
{
    vgParametros = TParametro::AtualizarParametros();
    // Keeps Alterado from switching to edit mode while the controls are being filled.
    FCarregando = true;
    const auto caixas = findChildren<QCheckBox*>();
    for (QCheckBox* caixa : caixas)
        caixa->setChecked(TParametro::ValorInteiro(vgParametros, Parametro(caixa)) == 1);
    const auto campos = findChildren<QLineEdit*>();
    for (QLineEdit* campo : campos) {
        if (!Parametro(campo).isEmpty())
            campo->setText(TParametro::ValorDoParametro(vgParametros, Parametro(campo)));
    }
    const auto escolhas = findChildren<QComboBox*>();
    for (QComboBox* escolha : escolhas) {
        const QString nome = Parametro(escolha);
        if (nome.isEmpty())
            continue;
        if (Tipo(escolha) == u"I"_s) {
            const int posicao = TParametro::ValorInteiro(vgParametros, nome);
            // A position outside the list selects nothing: with three items, 2 selects the last
            // one and 3 gives -1.
            escolha->setCurrentIndex(posicao >= 0 && posicao < escolha->count() ? posicao : -1);
        } else {
            // findText returns -1 for a text that is not in the list, which leaves the combo box
            // without a choice.
            escolha->setCurrentIndex(escolha->findText(TParametro::ValorDoParametro(vgParametros, nome)));
        }
    }
    FCarregando = false;
    HabilitarDependentes();
    ui->cbxNivelLog->setCurrentIndex(
        TConfiguracaoEstacao::IndiceDoNivel(TConfiguracaoEstacao().NivelDeLog()));
}

void TfrmParametrosCadastrar::HabilitarDependentes()
{
    ui->chkGerarRegCargaAutomatico->setEnabled(ui->chkForcarRegChegadaCarga->isChecked());
    ui->edtSkuBeep->setEnabled(ui->chkForcarBeep->isChecked());
    ui->lblTipoConferencia->setEnabled(ui->chkConferenciaManual->isChecked());
    ui->cbxTipoConferencia->setEnabled(ui->chkConferenciaManual->isChecked());
}

// Hides the base routine of the same name, so the handlers wired in Conectar use this one. It
// stops the exception here because Qt does not support exceptions leaving a slot.
void TfrmParametrosCadastrar::Tratar(const std::function<void()>& acao)
{
    try {
        acao();
    } catch (const Exception& e) {
        const QString mensagem = u'[' + ClassName() + u"] "_s + e.Message();
        ::LogError(mensagem);
        TDialogo::Erro(mensagem, TituloDaAplicacao());
    }
}

// A change after a save is again an edit that Cancelar asks about.
void TfrmParametrosCadastrar::Alterado()
{
    if (!FCarregando && !vgHabilitado)
        Habilitar();
}

void TfrmParametrosCadastrar::CheckBoxClick(QCheckBox* caixa)
{
    TParametro::DefinirValor(vgParametros, Parametro(caixa), caixa->isChecked() ? u"1"_s : u"0"_s);
    if (caixa == ui->chkForcarRegChegadaCarga && !caixa->isChecked() &&
        ui->chkGerarRegCargaAutomatico->isChecked()) {
        // setChecked does not emit clicked, so the dependent parameter must be written to the
        // packet by hand; otherwise the box would show off while the packet kept "1".
        ui->chkGerarRegCargaAutomatico->setChecked(false);
        TParametro::DefinirValor(vgParametros, Parametro(ui->chkGerarRegCargaAutomatico), u"0"_s);
    }
    if (caixa == ui->chkForcarBeep && !caixa->isChecked()) {
        ui->edtSkuBeep->setText(u"0"_s);
        TParametro::DefinirValor(vgParametros, Parametro(ui->edtSkuBeep), u"0"_s);
    }
    // Comes after the resets above, so the dependent controls follow the final state of the boxes.
    HabilitarDependentes();
    Alterado();
}

void TfrmParametrosCadastrar::ComboBoxClick(QComboBox* escolha)
{
    // For type "I" the third item is stored as "2", the same zero-based position Carregar reads
    // back.
    const QString valor =
        Tipo(escolha) == u"I"_s ? QString::number(escolha->currentIndex()) : escolha->currentText();
    TParametro::DefinirValor(vgParametros, Parametro(escolha), valor);
    Alterado();
}

void TfrmParametrosCadastrar::NumeroChange(QLineEdit* campo)
{
    const QString nome = Parametro(campo);
    TParametro::TCampoNumerico r;
    try {
        r = TParametro::TratarCampoNumerico(nome, campo->text());
    } catch (const Exception&) {
        // The refused text goes away: the field shows what the packet keeps.
        campo->setText(TParametro::ValorDoParametro(vgParametros, nome));
        // Rethrown so that Tratar shows the message; DefinirValor and Alterado are skipped and the
        // packet keeps its value.
        throw;
    }
    // Written only when the text differs, since setText would move the cursor at every digit
    // typed.
    if (campo->text() != r.Texto)
        campo->setText(r.Texto);
    if (r.Selecionar)
        campo->selectAll();
    TParametro::DefinirValor(vgParametros, nome, r.Valor);
    Alterado();
}

void TfrmParametrosCadastrar::GravarIdentificacao()
{
    const QString valor = TParametro::TratarIdentificacaoCD(ui->edtIdentCD->text());
    // editingFinished also comes when the field is left unchanged; without this comparison, merely
    // passing through it after a save would turn edit mode on again.
    if (valor != TParametro::ValorDoParametro(vgParametros, Parametro(ui->edtIdentCD))) {
        TParametro::DefinirValor(vgParametros, Parametro(ui->edtIdentCD), valor);
        Alterado();
    }
}

void TfrmParametrosCadastrar::SalvarRegistro()
{
    try {
        ComAguarde([this] {
            // A save can start while the cursor is still in edtIdentCD, before editingFinished has
            // stored its text, so the packet is brought up to date first.
            GravarIdentificacao();
            TParametro::SalvarParametros(vgParametros, *vgHistorico);
            // The parameters are committed: the packet is reloaded even when the log level
            // cannot be written, or the next Salvar would store them again.
            try {
                // No level chosen (the file held an unknown one): the file keeps what it has.
                if (ui->cbxNivelLog->currentIndex() >= 0)
                    TConfiguracaoEstacao().GravarNivelDeLog(ui->cbxNivelLog->currentText());
            } catch (const Exception&) {
                vgParametros = TParametro::AtualizarParametros();
                throw;
            }
            vgParametros = TParametro::AtualizarParametros();
        });
    } catch (const Exception& e) {
        LogException(e.Message());
    }
}

// Out of edit mode after a save, but the controls stay enabled and Salvar stays offered.
void TfrmParametrosCadastrar::Desabilitar()
{
    TfrmPadrao::Desabilitar();
    // Set after the base call so that this list is the one that stands.
    HabilitarAtalhos({aSalvar, aCancelar});
}

void TfrmParametrosCadastrar::Habilitar()
{
    TfrmPadrao::Habilitar();
    HabilitarAtalhos({aSalvar, aCancelar});
}

// In edit mode it asks first; No keeps the window open with its edits.
void TfrmParametrosCadastrar::Cancelar()
{
    // Outside edit mode the && stops before the question, and the window closes at once.
    if (vgHabilitado && TDialogo::Mensagem(u"Deseja CANCELAR a digitação?"_s, u"Cancelar"_s, TIcone::Pergunta,
                                           mbYes | mbNo) == mbNo)
        return;
    Fechar();
}
