/*
 * Lists the products in stock without movement between two dates and lets the user narrow, export
 * or print the result. Leaving a date field checks that date at once, while Pesquisar validates
 * both again, fetches the rows into cdsProdutos and chooses the columns to show. The grid, the
 * picking checkbox, the export and the report all work on that one dataset, so a search has to
 * come first.
 */
#include "reports/uFrmRelatorioProdutoSemMovimentacao.h"
#include "reports/uTListasComEndereco.h"

#include "frame/uBotoesExportar.h"
#include "frame/core/uDialogo.h"
#include "frame/core/uException.h"
#include "frame/grid/uDBGrid.h"
#include "frame/report/uTFonteDataSet.h"
#include "frame/uFuncoes.h"
#include "frame/uFiltroSetor.h"
#include "frame/uFuncoesGrid.h"
#include "frame/uFuncoesTela.h"
#include "masterdata/uTEnderecoSetor.h"
#include "masterdata/uTProduto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
const QString FormatoData = u"dd/MM/yy"_s;
const QString TituloPeriodo = u"Período do Relatório"_s;

// The input mask keeps its separators in text(), so an untouched field reads "//" and a plain
// isEmpty() would not see it as blank.
bool DataEmBranco(const QLineEdit* pCampo)
{
    return RemoverCaracteres(pCampo->text()).isEmpty();
}

void Avisar(const QString& pMensagem)
{
    TDialogo::Mensagem(pMensagem, TituloPeriodo, TIcone::Aviso, mbOK);
}
} // namespace

TfrmRelatorioProdutoSemMovimentacao::TfrmRelatorioProdutoSemMovimentacao(QWidget* parent) : TfrmPadrao(parent)
{
    setObjectName(u"frmRelatorioProdutoSemMovimentacao"_s);
    setWindowTitle(u"Relatório de Produtos Sem Movimentação"_s);
    resize(835, 520);

    auto* principal = new QVBoxLayout(this);
    auto* filtros = new QGridLayout();
    cbbSetor = CriarListaSetor(this, TEnderecoSetor::PesquisarPorNome({}, {}, u"1"_s), true);
    const QString hoje = QDate::currentDate().toString(FormatoData);
    edtDataInicial = new QLineEdit(this);
    edtDataInicial->setObjectName(u"edtDataInicial"_s);
    edtDataInicial->setInputMask(u"99/99/99;_"_s);
    edtDataInicial->setText(hoje);
    edtDataFinal = new QLineEdit(this);
    edtDataFinal->setObjectName(u"edtDataFinal"_s);
    edtDataFinal->setInputMask(u"99/99/99;_"_s);
    edtDataFinal->setText(hoje);
    chkPicking = new QCheckBox(u"Produtos com Endereço de Picking"_s, this);
    chkPicking->setObjectName(u"chkPicking"_s);
    filtros->addWidget(new QLabel(u"Setor"_s, this), 0, 0);
    filtros->addWidget(cbbSetor, 1, 0);
    filtros->addWidget(new QLabel(u"Data Inicial"_s, this), 0, 1);
    filtros->addWidget(edtDataInicial, 1, 1);
    filtros->addWidget(new QLabel(u"Data Final"_s, this), 0, 2);
    filtros->addWidget(edtDataFinal, 1, 2);
    filtros->addWidget(chkPicking, 1, 3);
    filtros->setColumnStretch(4, 1);
    principal->addLayout(filtros);
    dbgProdutos = new TDBGrid(this);
    dbgProdutos->setObjectName(u"dbgProdutos"_s);
    dbgProdutos->setDataSet(&cdsProdutos);
    principal->addWidget(dbgProdutos, 1);

    // QLineEdit emits editingFinished only when the mask is satisfied, so a half-typed date gets
    // no check here and first meets one in Pesquisar.
    for (QLineEdit* campo : {edtDataInicial, edtDataFinal})
        connect(campo, &QLineEdit::editingFinished, this,
                [this, campo] { Tratar([this, campo] { SairDaData(campo); }); });
    connect(chkPicking, &QCheckBox::toggled, this, [this] { Filtrar(); });
    HabilitarAtalhos({aPesquisar, aImprimir, aExportar});
}

TfrmRelatorioProdutoSemMovimentacao::~TfrmRelatorioProdutoSemMovimentacao() = default;

void TfrmRelatorioProdutoSemMovimentacao::SairDaData(QLineEdit* pCampo)
{
    // A blank date is no error on leaving the field; Pesquisar decides what it means.
    if (FConferindoData || DataEmBranco(pCampo))
        return;
    FConferindoData = true;
    // Resets the flag on each way out, exceptions included; left set, it would switch off the date
    // checks for the rest of the window's life.
    const auto fim = qScopeGuard([this] { FConferindoData = false; });
    const QDate data = ValidarData(pCampo, pCampo == edtDataInicial ? u"Data Inicial"_s : u"Data Final"_s);
    // The date counts from midnight, so today passes and tomorrow does not: at 14:30 on 10/05,
    // 10/05 00:00 is already past and 11/05 00:00 is still ahead.
    if (QDateTime(data, QTime(0, 0)) > QDateTime::currentDateTime()) {
        Avisar(u"Data inválida\rNão é permitido Data posterior para geração do relatório..."_s);
        pCampo->setFocus();
        return;
    }
    // The order of the two dates is checked only from the final one. An initial date moved past
    // the final one raises no warning here; Pesquisar swaps them instead.
    if (pCampo == edtDataFinal && !DataEmBranco(edtDataInicial)) {
        const QDate inicial = ValidarData(edtDataInicial, u"Data Inicial"_s);
        if (inicial > data) {
            Avisar(u"Data inválida\rData Final precisa ser maior ou igual a Data Inicial"_s);
            edtDataFinal->setFocus();
        }
    }
}

void TfrmRelatorioProdutoSemMovimentacao::Filtrar()
{
    // The checkbox can be toggled before the first search, when there is no open dataset to
    // filter.
    if (!cdsProdutos.Active())
        return;
    // Works on the rows already loaded, without a new query, so the result must carry
    // CdEnderecoTipo although the grid does not show it.
    cdsProdutos.setFilter(chkPicking->isChecked() ? u"CdEnderecoTipo = 1"_s : QString());
    cdsProdutos.setFiltered(chkPicking->isChecked());
}

void TfrmRelatorioProdutoSemMovimentacao::Pesquisar()
{
    // The two blanks differ: without an initial date the search stops, while a missing final date
    // becomes today.
    if (DataEmBranco(edtDataInicial)) {
        Avisar(u"Data inválida\rInforme Data Inicial para gerar o relatório..."_s);
        edtDataInicial->setFocus();
        return;
    }
    if (DataEmBranco(edtDataFinal))
        edtDataFinal->setText(QDate::currentDate().toString(FormatoData));
    // Index 0 and "nothing selected" (-1) both give an empty sector, which stands for all sectors.
    const QString setor = cbbSetor->currentIndex() <= 0 ? QString() : cbbSetor->currentData().toString();
    QDate inicial = ValidarData(edtDataInicial, u"Data Inicial"_s);
    QDate final = ValidarData(edtDataFinal, u"Data Final"_s);
    // A reversed period is put right rather than refused: 20/05 to 10/05 is searched as 10/05 to
    // 20/05, and the fields are rewritten to show the period really used.
    if (final < inicial) {
        std::swap(inicial, final);
        edtDataInicial->setText(inicial.toString(FormatoData));
        edtDataFinal->setText(final.toString(FormatoData));
    }
    ComAguarde([&] {
        cdsProdutos.SetData(TListasComEndereco::ProdutosSemMovimentacao(
            setor, inicial.toString(u"dd/MM/yyyy"_s), final.toString(u"dd/MM/yyyy"_s)));
    });
    const QList<std::pair<QString, QString>> colunas{
        {u"Endereco"_s, u"Endereço"_s},  {u"CdProduto"_s, u"Cod.Produto"_s},
        {u"NmProduto"_s, u"Produto"_s},  {u"NmFabricante"_s, u"Fabricante"_s},
        {u"Quantidade"_s, u"Estoque"_s}, {u"NmEnderecoSetor"_s, u"Setor"_s}};
    // Hides the whole result first, so fields fetched for other uses, such as CdEnderecoTipo, stay
    // out of the grid and only the columns listed above come back.
    for (int i = 0; i < cdsProdutos.FieldCount(); ++i)
        cdsProdutos.Fields(i).setVisible(false);
    for (const auto& [campo, titulo] : colunas) {
        TField& f = cdsProdutos.FieldByName(campo);
        f.setVisible(true);
        f.setDisplayLabel(titulo);
    }
    // Applies a checkbox ticked before the search to the new rows.
    Filtrar();
}

void TfrmRelatorioProdutoSemMovimentacao::Exportar()
{
    ExportarSeHouver(cdsProdutos);
}

void TfrmRelatorioProdutoSemMovimentacao::Imprimir()
{
    if (!TemDados(cdsProdutos))
        return;
    // Passed by address, so it has to outlive the ImprimirRelatorio call.
    const TFonteDataSet fonte(&cdsProdutos);
    ImprimirRelatorio(u"ProdSemMovimentacao"_s, true, false, QString(),
                      {{u"DscProdutoSemMovimentacao"_s, &fonte}});
}
