#include "stock/uFrmPadraoMotivo.h"

#include "frame/core/uException.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uTHistorico.h"
#include "stock/uTMotivo.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TfrmPadraoMotivo::TfrmPadraoMotivo(const QString& pTitulo, Funcao pFuncao, TOperacoes pOperacoes,
                                   QWidget* parent)
    : TfrmPadrao(parent), FOperacoes(std::move(pOperacoes))
{
    setWindowTitle(pTitulo);
    vgCodigoFuncao = CodigoDe(pFuncao);
    auto* layout = new QVBoxLayout(this);
    auto* edicao = new QGroupBox(this);
    auto* campos = new QFormLayout(edicao);
    edtCodigo = new QLineEdit(edicao);
    edtCodigo->setObjectName(u"edtCodigo"_s);
    edtCodigo->setReadOnly(true);
    edtCodigo->setMaximumWidth(100);
    edtNome = new QLineEdit(edicao);
    edtNome->setObjectName(u"edtNome"_s);
    edtNome->setMaxLength(255);
    campos->addRow(u"Código"_s, edtCodigo);
    campos->addRow(u"Motivo"_s, edtNome);
    layout->addWidget(edicao);
    grpMotivos = new QGroupBox(u"Motivos"_s, this);
    grpMotivos->setObjectName(u"grpMotivos"_s);
    auto* grade = new QVBoxLayout(grpMotivos);
    dbgMotivos = new TDBGrid(grpMotivos);
    dbgMotivos->setObjectName(u"dbgMotivos"_s);
    dbgMotivos->setOrdenarPeloTitulo(false);
    dbgMotivos->setDataSet(&cdsMotivos);
    grade->addWidget(dbgMotivos);
    layout->addWidget(grpMotivos, 1);
    resize(520, 420);

    connect(edtNome, &QLineEdit::textEdited, this, [this](const QString& texto) {
        const int posicao = edtNome->cursorPosition();
        edtNome->setText(texto.toUpper());
        edtNome->setCursorPosition(posicao);
    });
    connect(dbgMotivos, &QAbstractItemView::doubleClicked, this,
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
    dbgMotivos->setColumnWidth(motivos.IndiceDoCampo(FOperacoes.CampoNome), 340);
}

void TfrmPadraoMotivo::Desabilitar()
{
    TfrmPadrao::Desabilitar();
    edtCodigo->setEnabled(false);
    edtNome->setEnabled(false);
    dbgMotivos->setEnabled(true);
    dbgMotivos->viewport()->update();
    HabilitarAtalhos({aNovo});
}

void TfrmPadraoMotivo::Habilitar()
{
    TfrmPadrao::Habilitar();
    edtCodigo->setEnabled(true);
    edtNome->setEnabled(true);
    dbgMotivos->setEnabled(false);
    HabilitarAtalhos({aSalvar, aCancelar});
}

void TfrmPadraoMotivo::Limpar()
{
    edtCodigo->clear();
    edtNome->clear();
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
    edtNome->setFocus();
}

void TfrmPadraoMotivo::EditarLinha()
{
    const int codigo = cdsMotivos.IsEmpty() ? 0 : cdsMotivos.FieldByName(FOperacoes.CampoCodigo).AsInteger();
    if (codigo <= 1000)
        LogException(u"Operação inválida!\rEste motivo não pode ser alterado ou excluído"_s);
    vgMotivo = FOperacoes.Criar(codigo, cdsMotivos.FieldByName(FOperacoes.CampoNome).AsString());
    Habilitar();
    edtCodigo->setText(QString::number(vgMotivo->Codigo()));
    edtNome->setText(vgMotivo->Nome());
    HabilitarAtalhos({aSalvar, aCancelar, aExcluir});
    edtNome->setFocus();
}

void TfrmPadraoMotivo::SalvarRegistro()
{
    if (!vgMotivo)
        vgMotivo = FOperacoes.Criar(0, QString());
    vgMotivo->setNome(edtNome->text());
    vgMotivo->Salvar(*vgHistorico);
    Limpar();
}

void TfrmPadraoMotivo::ExcluirRegistro()
{
    if (!vgMotivo || vgMotivo->Codigo() == 0)
        Abort();
    FOperacoes.Excluir(vgMotivo->Codigo(), *vgHistorico);
}
