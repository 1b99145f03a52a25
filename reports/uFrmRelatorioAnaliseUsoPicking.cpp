/*
 * Lists the picking addresses without movement for the chosen period and sector, and unlinks the
 * products of the ticked ones. Pesquisar loads cdsPicking, which the grid, the export, the report
 * and the release all work on. Changing either filter closes that dataset, so ticks made under one
 * filter do not carry over to another. The release asks for permission, collects the ticks, asks
 * for confirmation, writes, and then returns the screen to its initial state.
 */
#include "reports/uFrmRelatorioAnaliseUsoPicking.h"

#include "frame/uFuncao.h"
#include "frame/uBotoesExportar.h"
#include "frame/core/uDialogo.h"
#include "frame/core/uException.h"
#include "frame/grid/uDBGrid.h"
#include "frame/report/uTFonteDataSet.h"
#include "frame/uFuncoes.h"
#include "frame/uFiltroSetor.h"
#include "frame/uFuncoesGrid.h"
#include "frame/uTHistorico.h"
#include "masterdata/uTEndereco.h"
#include "masterdata/uTEnderecoSetor.h"
#include "reports/uFrmRelatorioEstoqueGrade.h"
#include "reports/uTListasComEndereco.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Name of the dataset field that holds the tick. The grid's check box, the title sort and the
// release all refer to it.
const QString Marca = u"Ativo"_s;
const QString TotalVazio = u"Total de Endereços:"_s;
} // namespace

TfrmRelatorioAnaliseUsoPicking::TfrmRelatorioAnaliseUsoPicking(QWidget* parent) : TfrmPadrao(parent)
{
    setObjectName(u"frmRelatorioAnaliseUsoPicking"_s);
    setWindowTitle(u"Análise de Uso de Picking"_s);
    resize(835, 520);

    auto* principal = new QVBoxLayout(this);
    auto* filtros = new QGridLayout();
    cbbPeriodo = new QComboBox(this);
    cbbPeriodo->setObjectName(u"cbbPeriodo"_s);
    // The position of an entry carries its meaning: Pesquisar sends index + 1 as the period. "  90
    // Dias (3 meses)" is at index 2 and sends 3, the last entry sends 12. Inserting or reordering
    // entries would change the period that is searched.
    cbbPeriodo->addItems({u"  30 Dias (1 mês)"_s, u"  60 Dias (2 meses)"_s, u"  90 Dias (3 meses)"_s,
                          u"120 Dias (4 meses)"_s, u"150 Dias (5 meses)"_s, u"180 Dias (6 meses)"_s,
                          u"210 Dias (7 meses)"_s, u"240 Dias (8 meses)"_s, u"270 Dias (9 meses)"_s,
                          u"300 Dias (10 meses)"_s, u"330 Dias (11 meses)"_s, u"1 Ano ou mais"_s});
    cbbSetor = CriarListaSetor(this, TEnderecoSetor::PesquisarPorNome({}, {}, u"1"_s), false);
    filtros->addWidget(new QLabel(u"Período sem movimentação"_s, this), 0, 0);
    filtros->addWidget(cbbPeriodo, 1, 0);
    filtros->addWidget(new QLabel(u"Setor"_s, this), 0, 1);
    filtros->addWidget(cbbSetor, 1, 1);
    filtros->setColumnStretch(2, 1);
    principal->addLayout(filtros);
    dbgPicking = new TDBGrid(this);
    dbgPicking->setObjectName(u"dbgPicking"_s);
    dbgPicking->setDataSet(&cdsPicking);
    principal->addWidget(dbgPicking, 1);
    auto* rodape = new QHBoxLayout();
    lblTotal = new QLabel(TotalVazio, this);
    lblTotal->setObjectName(u"lblTotal"_s);
    btnDesvincular = new QPushButton(u"Desvincular Picking"_s, this);
    btnDesvincular->setObjectName(u"btnDesvincular"_s);
    btnDesvincular->setToolTip(u"Cancelar Reposição"_s);
    rodape->addWidget(lblTotal);
    rodape->addStretch();
    rodape->addWidget(btnDesvincular);
    principal->addLayout(rodape);

    dbgPicking->setAoDesenhar([this](int linha, int, TDBGrid::TCorCelula& cor) {
        // The value is read by row number because the painted row is usually not the current
        // record, whose value the field itself would give. A Status other than 0 turns the row
        // red.
        const int status = cdsPicking.FieldByName(u"Status"_s).Index();
        cor.Fundo = cdsPicking.Valor(linha, status).toInt() != 0 ? QColor(Qt::red) : QColor(Qt::white);
    });
    dbgPicking->setAoAlternar([this](const QString&) { Tratar([this] { AlternarMarca(); }); });
    // Titles sort, the tick column's excepted; the shown address sorts by the stored code.
    dbgPicking->setOrdenarPeloTitulo(false);
    connect(dbgPicking, &TDBGrid::TituloClicado, this, [this](const QString& campo) {
        Tratar([this, campo] {
            if (!cdsPicking.Active() || campo.compare(Marca, Qt::CaseInsensitive) == 0)
                return;
            OrdenarGrid(cdsPicking,
                        campo.compare(u"Endereco"_s, Qt::CaseInsensitive) == 0 ? u"NmEndereco"_s : campo);
        });
    });
    // Connected only after both lists are filled, so filling them does not set off EsvaziarLista
    // while the window is still being built.
    connect(cbbPeriodo, &QComboBox::currentIndexChanged, this, [this] { EsvaziarLista(); });
    connect(cbbSetor, &QComboBox::currentIndexChanged, this, [this] { EsvaziarLista(); });
    connect(btnDesvincular, &QPushButton::clicked, this,
            [this] { Tratar([this] { DesvincularPicking(); }); });
    EsvaziarLista();
}

TfrmRelatorioAnaliseUsoPicking::~TfrmRelatorioAnaliseUsoPicking() = default;

void TfrmRelatorioAnaliseUsoPicking::EsvaziarLista()
{
    cdsPicking.Close();
    btnDesvincular->setVisible(false);
    AtualizarAtalhos();
}

// The shortcuts follow the content of cdsPicking and do not update by themselves. Each method that
// loads or closes the dataset has to end up here.
void TfrmRelatorioAnaliseUsoPicking::AtualizarAtalhos()
{
    if (TemDados(cdsPicking))
        HabilitarAtalhos({aPesquisar, aImprimir, aExportar});
    else
        HabilitarAtalhos({aPesquisar});
}

void TfrmRelatorioAnaliseUsoPicking::Pesquisar()
{
    try {
        ComAguarde([this] {
            cdsPicking.SetData(TListasComEndereco::AnaliseUsoPicking(cbbSetor->currentData().toString(),
                                                                     cbbPeriodo->currentIndex() + 1));
        });
    } catch (const Exception& e) {
        // A failed search leaves the method at this point, so the column setup below runs only on
        // freshly loaded data.
        throw Exception(u"Erro: "_s + e.Message());
    }
    const QList<std::pair<QString, QString>> colunas{{Marca, u"."_s},
                                                     {u"Endereco"_s, u"Endereço"_s},
                                                     {u"NmEnderecoSetor"_s, u"Setor"_s},
                                                     {u"CdProduto"_s, u"Código"_s},
                                                     {u"NmProduto"_s, u"Produto"_s},
                                                     {u"Estoque"_s, u"Estoque"_s}};
    // Hiding everything first keeps fields such as Status and NmEndereco out of the grid. They
    // stay in the dataset, where the row colour and the address sort still use them.
    for (int i = 0; i < cdsPicking.FieldCount(); ++i)
        cdsPicking.Fields(i).setVisible(false);
    for (const auto& [campo, titulo] : colunas) {
        TField& f = cdsPicking.FieldByName(campo);
        f.setVisible(true);
        f.setDisplayLabel(titulo);
    }
    ExibirCheckBox(dbgPicking, Marca);
    lblTotal->setText(u"Total de Endereços: "_s +
                      TfrmRelatorioEstoqueGrade::Quantidade(cdsPicking.RecordCount()));
    btnDesvincular->setVisible(!cdsPicking.IsEmpty());
    AtualizarAtalhos();
}

void TfrmRelatorioAnaliseUsoPicking::Exportar()
{
    ExportarSeHouver(cdsPicking);
}

void TfrmRelatorioAnaliseUsoPicking::Imprimir()
{
    if (!TemDados(cdsPicking))
        return;
    // The report receives the address of this local source, so it has to live until
    // ImprimirRelatorio returns.
    const TFonteDataSet dscEnderecamento(&cdsPicking);
    ImprimirRelatorio(u"Enderecamento"_s, true, false, QString(),
                      {{u"dscEnderecamento"_s, &dscEnderecamento}});
}

// Works on the current row and ignores one with stock without a message. DesvincularPicking looks
// only at the tick, so the stock rule is applied here and nowhere later.
void TfrmRelatorioAnaliseUsoPicking::AlternarMarca()
{
    if (!TemDados(cdsPicking))
        return;
    // A product still in stock somewhere keeps its picking address.
    if (cdsPicking.FieldByName(u"Estoque"_s).AsInteger() == 0)
        SelecionarRegistro(cdsPicking, Marca);
}

void TfrmRelatorioAnaliseUsoPicking::DesvincularPicking()
{
    int autorizador = 0;
    try {
        // The returned code identifies who authorised the release and goes along with the write
        // below. A failure of any kind in the check is replaced by the request to call the
        // manager.
        autorizador = ValidarPermissao(CodigoDe(Funcao::EnderecamentoDesvincularPicking));
    } catch (const Exception&) {
        throw Exception(u"Solicite o Gestor para liberar a função: Endereçamento - Desvincular Picking!"_s);
    }
    QList<qint64> produtos;
    // The field positions are looked up once, and the loop reads by row number, which leaves the
    // current record where it is. Ticks on the rows of products 15 and 40 give the list 15, 40.
    const int marca = cdsPicking.FieldByName(Marca).Index();
    const int produto = cdsPicking.FieldByName(u"CdProduto"_s).Index();
    for (int i = 0; i < cdsPicking.RecordCount(); ++i)
        if (cdsPicking.Valor(i, marca).toInt() == 1)
            produtos << cdsPicking.Valor(i, produto).toLongLong();
    if (produtos.isEmpty())
        throw Exception(u"Selecione o(s) Picking para desvinvular!"_s);
    // Any answer other than yes returns before anything is written, with the list and its ticks
    // intact.
    if (TDialogo::Mensagem(u"Deseja realmente desvincular produto do(s) Picking selecionado"_s,
                           u"Desvincular Produto do Picking"_s, TIcone::Pergunta, mbYes | mbNo) != mbYes)
        return;
    // Has to come before the release, which receives the history object refreshed here.
    AtualizarHistorico();
    TEndereco::DesvincularPickings(produtos, autorizador, *vgHistorico);
    {
        // Without the blockers each reset that changes an index would call EsvaziarLista through
        // its signal. They end with this block, and the list is then emptied once.
        const QSignalBlocker semPeriodo(cbbPeriodo);
        const QSignalBlocker semSetor(cbbSetor);
        cbbPeriodo->setCurrentIndex(0);
        // An empty sector list has no index 0, so the selection is set to none.
        cbbSetor->setCurrentIndex(cbbSetor->count() > 0 ? 0 : -1);
    }
    EsvaziarLista();
    lblTotal->setText(TotalVazio);
}
