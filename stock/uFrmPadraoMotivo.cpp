/*
 * Runs the edit cycle of a reason window without knowing the concrete reason class: listing,
 * creating and deleting go through the functions in FOperacoes, renaming and saving through the
 * TMotivo that Criar returns. Novo and EditarLinha set vgMotivo and then call Habilitar;
 * SalvarRegistro and ExcluirRegistro act on that object, and Limpar drops it and reloads the grid.
 */
#include "stock/uFrmPadraoMotivo.h"
#include "ui_uFrmPadraoMotivo.h"

#include "frame/core/uException.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uTHistorico.h"
#include "stock/uTMotivo.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

TfrmPadraoMotivo::TfrmPadraoMotivo(const QString& pTitulo, Funcao pFuncao, TOperacoes pOperacoes,
                                   QWidget* parent)
    : TfrmPadrao(parent), FOperacoes(std::move(pOperacoes)), ui(std::make_unique<Ui::frmPadraoMotivo>())
{
    ui->setupUi(this);
    setWindowTitle(pTitulo);
    vgCodigoFuncao = CodigoDe(pFuncao);
    ui->dbgMotivos->setOrdenarPeloTitulo(false);
    ui->dbgMotivos->setDataSet(&cdsMotivos);

    // setText moves the cursor to the end, so its position is put back: typing b between A and C
    // gives AbC with the cursor at 2, and it must stay at 2 in ABC, not jump to 3. textEdited is
    // not emitted by setText, so the handler does not call itself.
    connect(ui->edtNome, &QLineEdit::textEdited, this, [this](const QString& texto) {
        const int posicao = ui->edtNome->cursorPosition();
        ui->edtNome->setText(texto.toUpper());
        ui->edtNome->setCursorPosition(posicao);
    });
    connect(ui->dbgMotivos, &QAbstractItemView::doubleClicked, this,
            [this] { Tratar([this] { EditarLinha(); }); });
    ListarMotivos();
    Desabilitar();
}

TfrmPadraoMotivo::~TfrmPadraoMotivo() = default;

void TfrmPadraoMotivo::ListarMotivos()
{
    TDataPacket motivos = FOperacoes.Listar();
    motivos.Field(motivos.IndiceDoCampo(FOperacoes.CampoCodigo)).DisplayLabel = u"Código"_s;
    motivos.Field(motivos.IndiceDoCampo(FOperacoes.CampoNome)).DisplayLabel = u"Motivo"_s;
    cdsMotivos.SetData(motivos);
    cdsMotivos.setIndexFieldNames(FOperacoes.CampoNome);
    cdsMotivos.First();
    ui->dbgMotivos->setColumnWidth(motivos.IndiceDoCampo(FOperacoes.CampoNome), 340);
}

void TfrmPadraoMotivo::Desabilitar()
{
    TfrmPadrao::Desabilitar();
    ui->edtCodigo->setEnabled(false);
    ui->edtNome->setEnabled(false);
    ui->dbgMotivos->setEnabled(true);
    ui->dbgMotivos->viewport()->update();
    HabilitarAtalhos({aNovo});
}

void TfrmPadraoMotivo::Habilitar()
{
    TfrmPadrao::Habilitar();
    ui->edtCodigo->setEnabled(true);
    ui->edtNome->setEnabled(true);
    ui->dbgMotivos->setEnabled(false);
    HabilitarAtalhos({aSalvar, aCancelar});
}

void TfrmPadraoMotivo::Limpar()
{
    ui->edtCodigo->clear();
    ui->edtNome->clear();
    vgMotivo.reset();
    ListarMotivos();
}

void TfrmPadraoMotivo::LimparVariaveis()
{
    vgMotivo.reset();
    TfrmPadrao::LimparVariaveis();
}

void TfrmPadraoMotivo::Novo()
{
    TfrmPadrao::Novo();
    vgMotivo = FOperacoes.Criar(0, QString());
    Habilitar();
    ui->edtNome->setFocus();
}

void TfrmPadraoMotivo::EditarLinha()
{
    const int codigo = cdsMotivos.IsEmpty() ? 0 : cdsMotivos.FieldByName(FOperacoes.CampoCodigo).AsInteger();
    if (TMotivo::DoSistema(codigo))
        LogException(TMotivo::MensagemDoSistema());
    // Code and name both come from the grid row, so the object starts from what the list last
    // loaded.
    vgMotivo = FOperacoes.Criar(codigo, cdsMotivos.FieldByName(FOperacoes.CampoNome).AsString());
    Habilitar();
    ui->edtCodigo->setText(QString::number(vgMotivo->Codigo()));
    ui->edtNome->setText(vgMotivo->Nome());
    // Set after Habilitar, whose own list leaves out aExcluir, so deletion is offered for an
    // existing reason and not after Novo.
    HabilitarAtalhos({aSalvar, aCancelar, aExcluir});
    ui->edtNome->setFocus();
}

void TfrmPadraoMotivo::SalvarRegistro()
{
    if (!vgMotivo)
        vgMotivo = FOperacoes.Criar(0, QString());
    vgMotivo->setNome(ui->edtNome->text());
    vgMotivo->Salvar(*vgHistorico);
    // Reached only when Salvar returns; on an exception the typed name and vgMotivo stay for
    // another try.
    Limpar();
}

void TfrmPadraoMotivo::ExcluirRegistro()
{
    // Code 0 marks a reason made by Novo, which has nothing stored to delete.
    if (!vgMotivo || vgMotivo->Codigo() == 0)
        Abort();
    FOperacoes.Excluir(vgMotivo->Codigo(), *vgHistorico);
}
