/*
 * Edits the label printer's model and port. The constructor fills the fields through Limpar; the
 * inherited Salvar calls SalvarRegistro and then Desabilitar, which puts the two shortcuts back.
 */
#include "frame/uFrmConfigurarEstacao.h"
#include "ui_uFrmConfigurarEstacao.h"

#include "frame/core/uException.h"
#include "frame/uFuncao.h"
#include "frame/uTConfiguracaoEstacao.h"
#include "frame/uTImpressora.h"

#include <QButtonGroup>

using namespace Qt::StringLiterals;

TfrmConfigurarEstacao::TfrmConfigurarEstacao(QWidget* parent)
    : TfrmPadrao(parent), ui(std::make_unique<Ui::frmConfigurarEstacao>())
{
    ui->setupUi(this);
    vgCodigoFuncao = CodigoDe(Funcao::ConfiguracaoEstacao);
    // The button's id is the model's ordinal.
    FModelos = new QButtonGroup(this);
    FModelos->addButton(ui->rbDataMax, imDataMax);
    FModelos->addButton(ui->rbZebraEPL2, imZebraEPL2);
    FModelos->addButton(ui->rbZebraZPL2, imZebraZPL2);
    // textEdited comes from typing alone, so the setText inside does not call this again. setText
    // sends the cursor to the end, hence the saved position.
    connect(ui->edtPorta, &QLineEdit::textEdited, this, [this](const QString& texto) {
        const int posicao = ui->edtPorta->cursorPosition();
        ui->edtPorta->setText(TImpressora::NormalizarPorta(texto));
        ui->edtPorta->setCursorPosition(posicao);
    });
    Limpar();
    Habilitar();
    HabilitarAtalhos({aSalvar, aCancelar});
}

TfrmConfigurarEstacao::~TfrmConfigurarEstacao() = default;

void TfrmConfigurarEstacao::Limpar()
{
    // A freshly built TConfiguracaoEstacao supplies the values, not the shared printer.
    const TConfiguracaoEstacao estacao;
    FModelos->button(estacao.Impressora())->setChecked(true);
    ui->edtPorta->setText(estacao.Porta());
}

void TfrmConfigurarEstacao::SalvarRegistro()
{
    // checkedId() is -1 when no button is checked; max turns that into 0.
    const auto modelo = static_cast<TImpressoraModelo>(std::max(FModelos->checkedId(), 0));
    const QString porta = ui->edtPorta->text();
    // The shared printer changes first, so the next label uses the new settings at once.
    if (vgImpressora) {
        vgImpressora->setModelo(modelo);
        vgImpressora->setPorta(porta);
    }
    try {
        TConfiguracaoEstacao().GravarImpressora(modelo, porta);
    } catch (const Exception& e) {
        // Raises again under this window's name, so Salvar stops before its success message.
        LogException(e.Message());
    }
}

// The window stays open with Salvar and Cancelar after a save.
void TfrmConfigurarEstacao::Desabilitar()
{
    TfrmPadrao::Desabilitar();
    HabilitarAtalhos({aSalvar, aCancelar});
}

void TfrmConfigurarEstacao::Cancelar()
{
    // Replaces the inherited question about cancelling: the window closes at once.
    Fechar();
}
