/*
 * Shows one receipt: read-only header edits on top, its products on the left and the lots of the
 * selected product on the right. The constructor prepares what outlasts a load, namely the
 * calculated masked address and the sorting rules. MostrarEntrada then loads a receipt by its
 * code, fills the header and both data sets, and links the lots to the products by cdProduto.
 * vgEntrada keeps the receipt shown until the next load replaces it or LimparVariaveis drops it.
 */
#include "reports/uFrmRelatorioEntradaLotesDivergentesProdutos.h"

#include "frame/grid/uAcoesGrid.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uFuncoes.h"
#include "frame/uJanelaCadastro.h"
#include "masterdata/uTFornecedor.h"
#include "reports/uJanelasSaida.h"
#include "stock/uTEntrada.h"
#include "stock/uTEntradaTipo.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TfrmRelatorioEntradaLotesDivergentesProdutos::TfrmRelatorioEntradaLotesDivergentesProdutos(QWidget* parent)
    : TfrmPadrao(parent)
{
    setObjectName(u"frmRelatorioEntradaLotesDivergentesProdutos"_s);
    setWindowTitle(u"Relatório de Divergência de Lotes na Entrada - Produtos"_s);
    resize(860, 520);
    // Read once per window, before any row is calculated; the calculated field below applies this
    // mask to every product address.
    FMascaraPicking = PegarParametro(u"endMascaraPicking"_s);

    auto* principal = new QVBoxLayout(this);
    auto* cabecalho = new QGridLayout();
    principal->addLayout(cabecalho);
    int coluna = 0;
    // Each call takes the next grid column, label above edit, so the order of the calls is the
    // order on screen.
    const auto campo = [&](const QString& titulo, const QString& nome) {
        QLineEdit* e = Cabecalho(nome);
        cabecalho->addWidget(new QLabel(titulo, this), 0, coluna);
        cabecalho->addWidget(e, 1, coluna++);
        return e;
    };
    edtCodigoEntrada = campo(u"Cód. Entrada"_s, u"edtCodigoEntrada"_s);
    edtDtEntrada = campo(u"Dt. Entrada"_s, u"edtDtEntrada"_s);
    edtNotaFiscal = campo(u"Nota Fiscal"_s, u"edtNotaFiscal"_s);
    edtDtNotaFiscal = campo(u"Dt. Nota Fiscal"_s, u"edtDtNotaFiscal"_s);
    edtTipo = campo(u"Tipo"_s, u"edtTipo"_s);
    edtCodigoFornecedor = campo(u"Cód. Forn."_s, u"edtCodigoFornecedor"_s);
    edtFornecedor = campo(u"Fornecedor"_s, u"edtFornecedor"_s);
    // After seven calls coluna is 7, so column 6, the supplier's name, takes the spare width.
    cabecalho->setColumnStretch(coluna - 1, 1);

    auto* grades = new QSplitter(Qt::Horizontal, this);
    principal->addWidget(grades, 1);
    const auto grade = [&](const QString& titulo, const QString& nome, TClientDataSet& dados) {
        auto* painel = new QWidget(grades);
        // This coluna is the panel's own layout and hides the header's column counter inside the
        // lambda.
        auto* coluna = new QVBoxLayout(painel);
        coluna->setContentsMargins(0, 0, 0, 0);
        coluna->addWidget(new QLabel(titulo, painel));
        auto* g = new TDBGrid(painel);
        g->setObjectName(nome);
        g->setDataSet(&dados);
        coluna->addWidget(g, 1);
        grades->addWidget(painel);
        return g;
    };
    dbgProdutos = grade(u"Produtos"_s, u"dbgProdutos"_s, cdsProdutos);
    dbgLotes = grade(u"Lotes"_s, u"dbgLotes"_s, cdsLotes);
    grades->setStretchFactor(0, 3);
    grades->setStretchFactor(1, 2);

    cdsProdutos.AddCalcField(TFieldDef(u"Endereco"_s, ftString, 0, u"Endereço"_s));
    // Endereco is not in the query's rows: it is worked out from nmEndereco, which stays raw
    // beside it and serves the sort.
    cdsProdutos.setOnCalcFields([this](TClientDataSet& d) {
        d.FieldByName(u"Endereco"_s)
            .setValue(AplicarMascara(d.FieldByName(u"nmEndereco"_s).AsString(), FMascaraPicking));
    });
    // The masked address sorts by the address itself.
    JanelasSaida::OrdenarPeloEndereco(dbgProdutos, cdsProdutos, u"Endereco"_s, u"nmEndereco"_s);
    // The lots follow the product selected, so their sort keeps the product first.
    dbgLotes->setOrdenarPeloTitulo(false);
    // Two sorts in a row: the field clicked, then the product. A click on qtRecebida orders the
    // lots by quantity, and the second sort groups them by cdProduto; this relies on it leaving
    // lots of one product in the order just made.
    connect(dbgLotes, &TDBGrid::TituloClicado, this, [this](const QString& campo) {
        if (!cdsLotes.Active())
            return;
        OrdenarGrid(cdsLotes, campo);
        OrdenarGrid(cdsLotes, u"cdProduto"_s);
    });
    HabilitarAtalhos({});
}

TfrmRelatorioEntradaLotesDivergentesProdutos::~TfrmRelatorioEntradaLotesDivergentesProdutos() = default;

QLineEdit* TfrmRelatorioEntradaLotesDivergentesProdutos::Cabecalho(const QString& pNome)
{
    auto* e = new QLineEdit(this);
    e->setObjectName(pNome);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

// Entrada() returns null after this; the header edits and the two data sets are not cleared here.
void TfrmRelatorioEntradaLotesDivergentesProdutos::LimparVariaveis()
{
    TfrmPadrao::LimparVariaveis();
    vgEntrada.reset();
}

void TfrmRelatorioEntradaLotesDivergentesProdutos::MostrarEntrada(const QString& pCodigo)
{
    ComAguarde([&] {
        std::unique_ptr<TEntrada> entrada;
        TDataPacket produtos, lotes;
        QString tipo, codigoFornecedor, fornecedor;
        // Everything that is queried goes into locals first. If any query fails, the window still
        // shows the earlier receipt whole, not a new header over old products.
        ComClasse([&] {
            entrada = TEntrada::PegarEntrada(pCodigo);
            // Type and supplier may each be null. Their texts then stay empty, which also wipes
            // what the previous receipt left in the edits.
            if (const TEntradaTipo* t = entrada->Tipo())
                tipo = t->Nome();
            if (const TFornecedor* f = entrada->Fornecedor()) {
                codigoFornecedor = QString::number(f->Codigo());
                fornecedor = f->Nome();
            }
            produtos = TEntrada::RelatorioLotesDivergentesProdutos(entrada->Codigo());
            lotes = TEntrada::RelatorioLotesDivergentesLotes(entrada->Codigo());
        });
        const QString formato = u"dd/MM/yy"_s;
        edtCodigoEntrada->setText(QString::number(entrada->Codigo()));
        edtDtEntrada->setText(entrada->Data().toString(formato));
        edtDtNotaFiscal->setText(entrada->DataNotaFiscal().toString(formato));
        edtNotaFiscal->setText(entrada->NotaFiscal());
        edtTipo->setText(tipo);
        edtCodigoFornecedor->setText(codigoFornecedor);
        edtFornecedor->setText(fornecedor);
        // Moved only after the header has been read, because the local pointer is null from here
        // on. The receipt held before is destroyed at this point.
        vgEntrada = std::move(entrada);

        // The window is reused, so the lots may still be linked to the products of the last
        // receipt. The link is cut before either data set is replaced, or the old lots would
        // follow the new products during the load.
        cdsLotes.setMasterSource(nullptr, {}, {});
        cdsProdutos.SetData(produtos);
        MostrarColunas(dbgProdutos, cdsProdutos,
                       {{u"cdProduto", u"Código"}, {u"nmProduto", u"Produto"}, {u"Endereco", u"Endereço"}});
        cdsLotes.SetData(lotes);
        MostrarColunas(dbgLotes, cdsLotes,
                       {{u"nmLote", u"Lote"},
                        {u"qtNotaFiscal", u"Qtd. Nota Fiscal"},
                        {u"qtRecebida", u"Qtd. Recebida"}});
        cdsProdutos.First();
        // Linked again only when both sets are loaded and the products stand on their first row,
        // so the lots open on that product.
        cdsLotes.setMasterSource(&cdsProdutos, u"cdProduto"_s, u"cdProduto"_s);
        cdsLotes.First();
    });
}
