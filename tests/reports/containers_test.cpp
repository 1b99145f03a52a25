// The print containers: each rendered to PDF from a small packet and read back by its text;
// the colours that carry meaning through the band hooks of their layouts; the detail rows,
// the second report, the two-pass sums and the drill-down groups.
#include "db/uEsquema.h"
#include "frame/data/uClientDataSet.h"
#include "frame/data/uQuery.h"
#include "frame/report/uDialogosRelatorio.h"
#include "frame/report/uFrmVisualizarRelatorio.h"
#include "frame/uRegistro.h"
#include "frame/report/uTContextoLinha.h"
#include "reports/uFrmQprEstoque.h"
#include "frame/core/uException.h"
#include "reports/uFrmQrpEnderecoOcupacao.h"
#include "reports/uTImpressaoEstoque.h"
#include "masterdata/uTEndereco.h"
#include "reports/uFrmQrpAnalisePorCliente.h"
#include "reports/uFrmQrpCadastroProduto.h"
#include "reports/uFrmQrpCaixaStatus.h"
#include "reports/uFrmQrpCargasStatus.h"
#include "reports/uFrmQrpEstoqueGeralporLote.h"
#include "reports/uFrmQrpEstoqueGeralporProduto.h"
#include "reports/uFrmQrpListarEan.h"
#include "reports/uFrmQrpProdDadosLogisticos.h"
#include "reports/uFrmQrpProdutoVincendo.h"
#include "reports/uFrmQrpSaidaReconferencia.h"
#include "reports/uFrmQrpSaidasMovimentacao.h"
#include "reports/uFrmQrpSaidasStatus.h"
#include "reports/uFrmRelEnderecoGeral.h"
#include "frame/relatorio_demo.h"
#include "support/uBancoTeste.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {

// A packet from field names (type guessed from the first row) and rows.
TDataPacket Pacote(const QStringList& campos, const QList<QVariantList>& linhas)
{
    // The guess looks at the first row only, so a column's first value must already have the type
    // that the later rows need: write 10.0, not 10, for a column that will hold fractions.
    QList<TFieldDef> defs;
    for (qsizetype i = 0; i < campos.size(); ++i) {
        // With no rows, or with a first row shorter than the field list, the value is an invalid
        // QVariant and the column falls back to text.
        const QVariant v = linhas.isEmpty() ? QVariant() : linhas.first().value(i);
        TFieldType tipo = ftString;
        if (v.typeId() == QMetaType::Int)
            tipo = ftInteger;
        else if (v.typeId() == QMetaType::Double)
            tipo = ftFloat;
        else if (v.typeId() == QMetaType::QDateTime)
            tipo = ftDateTime;
        // Only text fields get a length, 100 characters; the numeric and date types are declared
        // with size 0.
        defs << TFieldDef(campos[i], tipo, tipo == ftString ? 100 : 0);
    }
    TDataPacket p(defs);
    for (const QVariantList& l : linhas)
        p.AppendRow(l);
    return p;
}

// A row as the band hooks see it.
TContextoLinha Linha(const QHash<QString, QVariant>& campos, int numero = 1)
{
    // Only the field lookup and the row number carry data. The other callbacks are inert: one
    // returns an empty value, one ignores what it is given and one returns a default style. The
    // map is captured by copy because callers pass a temporary that is gone before the hook runs.
    return TContextoLinha(
        [campos](const QString& nome) {
            // A linear scan instead of a hash lookup, because QHash matches keys by exact case and
            // a hook may spell a field differently from the test. An unknown name gives an invalid
            // QVariant.
            for (auto it = campos.cbegin(); it != campos.cend(); ++it)
                if (it.key().compare(nome, Qt::CaseInsensitive) == 0)
                    return it.value();
            return QVariant();
        },
        [](const QString&) { return QVariant(); }, [](const QString&, const QVariant&) {},
        [](const QString&) { return TEstilo(); }, numero);
}

// Counted from the current moment, so that expiry rules that depend on today give the same result
// whenever the tests run. A negative number gives a past date.
QDateTime Dias(int dias)
{
    return QDateTime::currentDateTime().addDays(dias);
}

// Holds the database for the containers and a folder for their PDFs. GoogleTest builds a new
// fixture for each test, so no file is carried from one test to the next.
class Containers : public BancoComModulos
{
protected:
    // Exports to one fixed file name and returns the text read back from it. A second call in the
    // same test replaces the first file, so callers keep the returned text and not the path.
    QString Pdf(TFrmRelBase& c)
    {
        const QString arquivo = FPasta.filePath(u"r.pdf"_s);
        c.ExportarPdf(arquivo);
        return TextoDoPdf(arquivo);
    }
    // QTemporaryDir removes the folder and the PDFs in it when the fixture is destroyed.
    QTemporaryDir FPasta;
};

// The names pair up by position with the values that Saida() returns. A field added, dropped or
// moved here needs the same change there, or the values after it land under the wrong names.
const QStringList camposSaida{
    u"cdSaida"_s,       u"dtSaida"_s,   u"cdSaidaTipo"_s, u"nmSaidaTipo"_s,  u"cdRota"_s,
    u"nmRota"_s,        u"cdCliente"_s, u"nmCliente"_s,   u"cdCarga"_s,      u"cdSaidaStatus"_s,
    u"NmSaidaStatus"_s, u"qtVolumes"_s, u"qtExpedicao"_s, u"qtFinalizado"_s, u"qtCancelado"_s,
    u"Volume"_s,        u"Peso"_s,      u"CxaFec"_s,      u"CxaPla"_s,       u"VolFrac"_s,
    u"VolFech"_s,       u"PesoFrac"_s,  u"PesoFech"_s,    u"TotSaidaCli"_s,  u"VolExpCli"_s,
    u"VolFinCli"_s,     u"VolCanCli"_s, u"TotVolCli"_s,   u"VolumeCli"_s,    u"PesoCli"_s};

QVariantList Saida(int saida, int rota, int cliente, const QString& nome)
{
    return {saida,       QDateTime(QDate(2024, 3, 1), QTime(0, 0)),
            1,           u"Venda"_s,
            rota,        QString(u"Rota "_s + QString::number(rota)),
            cliente,     nome,
            0,           1,
            u"Aberta"_s, 4,
            1,           1,
            0,           2.5,
            10.0,        1,
            3,           1.5,
            1.0,         4.0,
            6.0,         2,
            2,           2,
            0,           8,
            5.0,         20.0};
}

} // namespace

// Every container prints its title, its column titles and the rows it was handed.
TEST_F(Containers, EachContainerPrintsItsRowsAsATable)
{
    // A fixed date, since the near expiry case looks for it in the PDF as 01/01/2030.
    const QDateTime venc(QDate(2030, 1, 1), QTime(0, 0));
    const struct
    {
        const char* caso;
        // A factory instead of an object lets one table cover different container classes: each is
        // built when its turn comes and destroyed at the end of its pass through the loop.
        std::function<std::unique_ptr<TFrmRelBase>()> criar;
        TDataPacket dados;
        // Texts as they must look on paper, after the container's formatting: 010203 under the
        // mask 99.99.99 becomes 01.02.03, and 1500 becomes 1.500. In the stock by lot case 10 + 20
        // + 30 + 40 gives the total 100, and taking off the 15 reserved gives 85.
        QStringList textos;
    } casos[] = {
        {"addressing",
         [] { return std::make_unique<TFrmRelEnderecoGeral>(); },
         Pacote({u"CdEndereco"_s, u"nmEndereco"_s, u"cdProduto"_s, u"nmProduto"_s, u"Volume"_s, u"Mascara"_s,
                 u"Status"_s, u"nmEnderecoTipo"_s, u"nmEnderecoSetor"_s},
                {{7, u"010203"_s, 55, u"DIPIRONA"_s, 1, u"99.99.99;0;_"_s, 0, u"PICKING"_s, u"Setor A"_s},
                 {8, u"010204"_s, 56, u"AAS"_s, 1, u"99.99.99;0;_"_s, 1, u"PALLET"_s, u"Setor A"_s}}),
         {u"Endereçamento do CD"_s, u"01.02.03"_s, u"DIPIRONA"_s, u"Qtde Endereço:"_s, u"Cód.Prod"_s}},
        {"product registry",
         [] { return std::make_unique<TFrmQrpCadastroProduto>(); },
         Pacote({u"cdProduto"_s, u"nmProduto"_s, u"nmEAN"_s, u"nmFabricante"_s, u"nmProdutoControle"_s,
                 u"Embalagem"_s, u"Altura"_s, u"Largura"_s, u"Comprimento"_s, u"Volume"_s, u"Peso"_s,
                 u"Liquido"_s, u"EstoqueMinimo"_s, u"EstoqueMaximo"_s, u"ValidadeMinimaEntrada"_s,
                 u"ValidadeMinimaSaida"_s, u"nmEndereco"_s, u"nmEnderecoSetor"_s},
                {{55, u"DIPIRONA"_s, u"789100"_s, u"EMS"_s, u"Livre"_s, 12, 1, 2, 3, 6, 7, u"1"_s, 1, 9, 30,
                  10, u"010203001"_s, u"A"_s}}),
         {u"Relatório - Cadastro de Produtos"_s, u"55 - DIPIRONA"_s, u"789100"_s, u"01.02.03.001"_s,
          u"Liq."_s}},
        {"near expiry",
         [] { return std::make_unique<TFrmQrpProdutoVincendo>(); },
         Pacote({u"cdEstoqueTipo"_s, u"nmEndereco"_s, u"cdProduto"_s, u"nmProduto"_s, u"nmLote"_s,
                 u"dtVencimento"_s, u"qtLote"_s},
                {{4, u"010203001"_s, 55, u"DIPIRONA"_s, u"L1"_s, venc, 10},
                 {1, u"Espera"_s, 56, u"AAS"_s, u"L2"_s, venc, 3}}),
         {u"Produtos Vincendo"_s, u"01.02.03.001"_s, u"Espera"_s, u"L1"_s, u"01/01/2030"_s}},
        {"bar codes",
         [] { return std::make_unique<TFrmQrpListarEan>(); },
         Pacote({u"CdProduto"_s,
                 u"NmProduto"_s,
                 u"Embalagem"_s,
                 u"Altura"_s,
                 u"Largura"_s,
                 u"Comprimento"_s,
                 u"Volume"_s,
                 u"Peso"_s,
                 u"NmFabricante"_s,
                 u"NmEnderecoSetor"_s,
                 u"NmProdutoControle"_s,
                 u"EAN01"_s,
                 u"EAN02"_s,
                 u"EAN03"_s,
                 u"EAN04"_s,
                 u"EAN05"_s,
                 u"EAN06"_s,
                 u"EAN07"_s,
                 u"EAN08"_s,
                 u"EAN09"_s,
                 u"EAN10"_s},
                {{55,      u"DIPIRONA"_s, 12,           1,           2,       3,       6,
                  7,       u"EMS"_s,      u"Setor A"_s, u"Livre"_s,  u"E1"_s, u"E2"_s, u"E3"_s,
                  u"E4"_s, u"E5"_s,       u"E6"_s,      u"SETIMO"_s, u"E8"_s, u"E9"_s, u"E10"_s}}),
         {u"Listar Ean´s"_s, u"Ean 06"_s, u"E6"_s, u"EMS"_s, u"Setor A"_s}},
        {"logistic data",
         [] { return std::make_unique<TFrmQrpProdDadosLogisticos>(); },
         Pacote({u"CdProduto"_s, u"NmProduto"_s, u"Embalagem"_s, u"Altura"_s, u"Largura"_s, u"Comprimento"_s,
                 u"Volume"_s, u"Peso"_s, u"NmFabricante"_s, u"NmEnderecoSetor"_s, u"NmProdutoControle"_s},
                {{55, u"DIPIRONA"_s, 12, 1, 2, 3, 6, 7, u"EMS"_s, u"Setor A"_s, u"Livre"_s}}),
         {u"Produtos - Dados Logísticos"_s, u"55 - DIPIRONA"_s, u"Fabricante"_s, u"Livre"_s}},
        {"stock area",
         [] { return std::make_unique<TFrmQprEstoque>(); },
         Pacote({u"cdProduto"_s, u"nmProduto"_s, u"cdLote"_s, u"nmLote"_s, u"dtFabricacao"_s,
                 u"dtVencimento"_s, u"qtLote"_s, u"dtEntrada"_s, u"qtReservada"_s},
                {{55, u"DIPIRONA"_s, 1, u"L1"_s, venc, venc, 1500, venc, 20}}),
         {u"Estoque Área de Espera"_s, u"55 - DIPIRONA"_s, u"1.500"_s, u"Reserva"_s}},
        {"stock by lot",
         [] { return std::make_unique<TfrmQrpEstoqueGeralporLote>(); },
         Pacote({u"cdProduto"_s, u"nmProduto"_s, u"nmLote"_s, u"dtVencimento"_s, u"qtEspera"_s,
                 u"qtCrossDocking"_s, u"qtProducao"_s, u"qtExpedicao"_s, u"qtReservada"_s},
                {{55, u"DIPIRONA"_s, u"L1"_s, venc, 10, 20, 30, 40, 15}}),
         {u"Estoque Geral por Lote"_s, u"100"_s, u"85"_s, u"CrossD"_s}},
    };
    for (const auto& k : casos) {
        // The trace adds the case name to a failure inside the loop, which would otherwise show
        // only the missing text.
        SCOPED_TRACE(k.caso);
        auto c = k.criar();
        c->DefinirDados(k.dados);
        const QString texto = Pdf(*c);
        // Looks for the text anywhere in the PDF, so it shows that a value was printed but not
        // where. The whole extracted text goes with a failure, to show what came out instead.
        for (const QString& t : k.textos)
            EXPECT_TRUE(texto.contains(t)) << t.toStdString() << "\n" << texto.toStdString();
        // These footer labels are expected from every container in the table, so they are listed
        // once here and not in each case.
        for (const QString& rodape : {u"Módulo:"_s, u"Versão:"_s, u"Usuário:"_s, u"Pág:"_s})
            EXPECT_TRUE(texto.contains(rodape)) << rodape.toStdString();
    }
}

TEST_F(Containers, StockAreaTitleNamesTheArea)
{
    TFrmQprEstoque c;
    // Without this call the container prints the waiting area title, as the stock area case of the
    // table above expects.
    c.DefinirArea(u"Estoque Área de Produção"_s);
    c.DefinirDados(Pacote({u"cdProduto"_s, u"nmProduto"_s, u"nmLote"_s, u"dtFabricacao"_s, u"dtVencimento"_s,
                           u"qtLote"_s, u"dtEntrada"_s, u"qtReservada"_s},
                          {{1, u"X"_s, u"L"_s, Dias(-10), Dias(10), 1, Dias(-1), 0}}));
    const QString texto = Pdf(c);
    EXPECT_TRUE(texto.contains(u"Estoque Área de Produção"_s));
    // Shows that the new title replaces the default one and is not printed beside it. This works
    // only while no value in the packet contains that word.
    EXPECT_FALSE(texto.contains(u"Espera"_s));
}

// Zebra lines, expiry colours, blocked addresses, picking texts, client volumes and load weight.
TEST_F(Containers, ColourRulesThroughTheRowHooks)
{
    const QColor cinza(235, 235, 235), amarelo(255, 255, 168);
    // Zebra: white odd lines, light grey even ones.
    TFrmQrpCadastroProduto cadastro;
    TFrmQprEstoque estoque;
    // The list type is written out because the two pointers have different classes, from which the
    // compiler could not deduce a common element type.
    for (TFrmRelBase* c : std::initializer_list<TFrmRelBase*>{&cadastro, &estoque}) {
        for (int n : {1, 2}) {
            // The hooks are called directly on a made-up row, so nothing is printed and no data
            // set is needed. The expiry date lies 400 days ahead because the stock container's
            // hook also styles by date, and this check is about the row background alone.
            TContextoLinha l = Linha({{u"dtVencimento"_s, Dias(400)}}, n);
            c->Relatorio().Layout().Dados.AntesDeImprimir(l);
            EXPECT_EQ(l.CorFundo, n == 1 ? QColor(Qt::white) : cinza) << n;
        }
    }
    // Expiry: yesterday red bold, three months bold on yellow, a year bold black.
    TFrmQrpProdutoVincendo vincendo;
    TfrmQrpEstoqueGeralporLote lote;
    const struct
    {
        int dias;
        // An invalid QColor() means that the style has no fill of its own. QColor does not treat
        // it as equal to black or white, so a hook that painted the cell white would fail here.
        QColor texto, fundo;
    } vencimentos[] = {{-1, Qt::red, QColor()}, {90, Qt::black, amarelo}, {365, Qt::black, QColor()}};
    // The three containers name their expiry element alike, memdtVencimento, so one table of dates
    // serves them all.
    for (TFrmRelBase* c : std::initializer_list<TFrmRelBase*>{&vincendo, &estoque, &lote})
        for (const auto& v : vencimentos) {
            // A new row for each date, because the hook writes its styles into the context and one
            // date's colours would otherwise remain for the next.
            TContextoLinha l = Linha({{u"dtVencimento"_s, Dias(v.dias)}});
            c->Relatorio().Layout().Dados.AntesDeImprimir(l);
            const TEstilo& s = l.Estilo(u"memdtVencimento"_s);
            EXPECT_TRUE(s.Negrito) << v.dias;
            EXPECT_EQ(s.CorTexto, v.texto) << v.dias;
            EXPECT_EQ(s.CorFundo, v.fundo) << v.dias;
        }
    // Addresses: Status other than 0 red; navy text on picking, green on others.
    TFrmRelEnderecoGeral enderecos;
    // The two rules are independent: the address type picks the text colour and the status picks
    // the fill, so the third case has both navy text and a red background. The lower-case picking
    // in the first case shows that the type is compared without regard to case.
    const struct
    {
        int status;
        QString tipo;
        QColor texto, fundo;
    } enderecosCasos[] = {{0, u"picking"_s, QColor(0, 0, 128), QColor()},
                          {0, u"PALLET"_s, QColor(0, 128, 0), QColor()},
                          {2, u"PICKING"_s, QColor(0, 0, 128), QColor(Qt::red)}};
    for (const auto& e : enderecosCasos) {
        TContextoLinha l = Linha({{u"Status"_s, e.status}, {u"nmEnderecoTipo"_s, e.tipo}});
        enderecos.Relatorio().Layout().Dados.AntesDeImprimir(l);
        // Two elements of the row stand for the rest, to show that the colours are not limited to
        // the address itself.
        for (const QString& el : {u"memEndereco"_s, u"memnmProduto"_s}) {
            EXPECT_EQ(l.Estilo(el).CorTexto, e.texto) << e.tipo.toStdString();
            EXPECT_EQ(l.Estilo(el).CorFundo, e.fundo) << e.status;
        }
    }
    // Client volumes red when fewer than expedition + finished + cancelled.
    TFrmQrpSaidasStatus saidas;
    // The parts add up to 2 + 3 + 1 = 6. A total of 5 falls below that and turns red, while a
    // total of exactly 6 stays black, so the comparison is strict.
    for (const auto& [total, cor] : {std::pair{5, QColor(Qt::red)}, std::pair{6, QColor(Qt::black)}}) {
        TContextoLinha l =
            Linha({{u"TotVolCli"_s, total}, {u"VolExpCli"_s, 2}, {u"VolFinCli"_s, 3}, {u"VolCanCli"_s, 1}});
        // This rule sits on the header of the first group, not on the detail band as in the checks
        // above, because the total belongs to the customer and not to one order.
        saidas.Relatorio().Layout().Grupos.first().Cabecalho.AntesDeImprimir(l);
        EXPECT_EQ(l.Estilo(u"memTotVolCli"_s).CorTexto, cor) << total;
    }
    // Load weight red above the truck's capacity; the load header light grey.
    TFrmQrpCargasStatus cargas;
    // The limit itself is allowed: 1000.0 on a truck of capacity 1000.0 stays black, and 1001.0 is
    // the overweight case.
    for (const auto& [peso, cor] :
         {std::pair{1001.0, QColor(Qt::red)}, std::pair{1000.0, QColor(Qt::black)}}) {
        TContextoLinha l = Linha({{u"PesoCarga"_s, peso}, {u"CapacidadeCaminhao"_s, 1000.0}});
        cargas.Relatorio().Layout().Grupos.first().Cabecalho.AntesDeImprimir(l);
        EXPECT_EQ(l.Estilo(u"memPesoCarga"_s).CorTexto, cor) << peso;
        // Checked inside the loop because the header keeps its grey whether or not the load is
        // overweight.
        EXPECT_EQ(l.CorFundo, QColor(211, 211, 211));
    }
    // Box tracking: zebra.
    TFrmQrpCaixaStatus caixas;
    // No fields are given: the background must follow from the row number alone, and the hook has
    // to cope with empty values for whatever it reads.
    TContextoLinha l = Linha({}, 2);
    caixas.Relatorio().Layout().Dados.AntesDeImprimir(l);
    EXPECT_EQ(l.CorFundo, cinza);
}

TEST_F(Containers, StockByProductPrintsTheLotsUnderEachProduct)
{
    TfrmQrpEstoqueGeralporProduto c;
    c.DefinirDados(Pacote(
        {u"cdProduto"_s, u"nmProduto"_s, u"nmEndereco"_s, u"qtEspera"_s, u"qtCrossDocking"_s, u"qtProducao"_s,
         u"qtExpedicao"_s, u"qtReservada"_s},
        {{55, u"DIPIRONA"_s, u"010203001"_s, 1, 2, 3, 4, 5}, {56, u"AAS"_s, u"010203002"_s, 1, 0, 0, 0, 0}}));
    // The lots go into a second data set, apart from the products, and each row carries the
    // CdProduto of its product. Both sets must be filled before the export.
    c.CdsProdDetRel().SetData(Pacote({u"CdProduto"_s, u"Lote"_s, u"Endereco"_s, u"Tipo"_s, u"Quantidade"_s,
                                      u"QtReservada"_s, u"Saldo"_s, u"DtVencimento"_s},
                                     {{55, u"LOTEA"_s, u"01.02.03.001"_s, u"Picking"_s, 7, 2, 5, Dias(30)},
                                      {56, u"LOTEB"_s, u"Espera"_s, u"Espera"_s, 1, 0, 1, Dias(30)}}));
    const QString texto = Pdf(c);
    // Positions of the first occurrence in the extracted text, which stand in for the order on the
    // page.
    const qsizetype dipirona = texto.indexOf(u"DIPIRONA"_s), loteA = texto.indexOf(u"LOTEA"_s),
                    aas = texto.indexOf(u"AAS"_s), loteB = texto.indexOf(u"LOTEB"_s);
    // The strict order rules out a layout that prints both products first and the lots after them.
    // It also catches a missing text: indexOf would give -1, which cannot be greater than the
    // position before it.
    EXPECT_TRUE(dipirona >= 0 && loteA > dipirona && aas > loteA && loteB > aas) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"Estoque Geral por Produto"_s));
    EXPECT_TRUE(texto.contains(u"01.02.03.001"_s)) << "the master's picking address masked";
    EXPECT_TRUE(texto.contains(u"Vencimento"_s));
}

TEST_F(Containers, OutboundStatusAndItsSecondReport)
{
    TFrmQrpSaidasStatus c;
    // Two orders of one customer on route 1 and a single one on route 2, so that the route groups
    // of the second report have something to sum and something to keep apart.
    c.DefinirDados(
        Pacote(camposSaida, {Saida(101, 1, 9, u"FARMACIA UM"_s), Saida(102, 1, 9, u"FARMACIA UM"_s),
                             Saida(103, 2, 8, u"DROGARIA DOIS"_s)}));
    // The inner quotes are part of the value, which reaches the report as a quoted text. Without
    // this the groups stay closed and the order numbers checked below would not be printed.
    c.DefinirVariavel(u"vDrillDown"_s, u"'1'"_s);
    const QString texto = Pdf(c);
    for (const QString& t :
         {u"Saídas - Status (Análise Consolidada)"_s, u"9 - FARMACIA UM"_s, u"101"_s, u"103"_s, u"Finaliz"_s})
        EXPECT_TRUE(texto.contains(t)) << t.toStdString();
    // A file name of its own, since Pdf() writes to r.pdf. The second report is exported from the
    // same container and the same rows, with no new DefinirDados in between.
    const QString previsao = FPasta.filePath(u"previsao.pdf"_s);
    c.ExportarPdfPrevisao(previsao);
    const QString texto2 = TextoDoPdf(previsao);
    for (const QString& t :
         {u"Previsão para Geração de Cargas"_s, u"Rota: 1 - Rota 1"_s, u"Fechamento da Rota: Rota 1"_s,
          u"Fracionados"_s, u"Cxa Fechada"_s, u"Total por Saída"_s, u"FARMACIA UM"_s})
        EXPECT_TRUE(texto2.contains(t)) << t.toStdString() << "\n" << texto2.toStdString();
    // Route 1 sums two orders: 4 + 4 volumes.
    EXPECT_TRUE(texto2.contains(u" 8 "_s) || texto2.contains(u" 8\n"_s)) << texto2.toStdString();
}

TEST_F(Containers, ReconferencePrintsTheDaySumsAndPercentagesInTheHeader)
{
    TFrmQrpSaidaReconferencia c;
    const QDateTime d1(QDate(2024, 3, 1), QTime(0, 0)), d2(QDate(2024, 3, 2), QTime(0, 0));
    // One row per volume: the day, then 1 or 0 for checked, reconferred and with errors. The four
    // rows of day 1 are 1-1-1, 1-1-0, 1-0-0 and 1-0-0, which add up to 4, 2 and 1.
    QList<QVariantList> linhas;
    // Day 1: 4 volumes checked, 2 reconferred, 1 with errors. Day 2: 1 checked, none reconferred.
    for (int i = 0; i < 4; ++i)
        linhas << QVariantList{d1, 1, i < 2 ? 1 : 0, i == 0 ? 1 : 0};
    // Day 2 has nothing reconferred, so the error percentage has a zero divisor there and the
    // export must get through it.
    linhas << QVariantList{d2, 1, 0, 0};
    c.DefinirDados(Pacote(
        {u"dtSaida"_s, u"qtVolumesConferidos"_s, u"qtVolumesReconferidos"_s, u"qtVolumesErros"_s}, linhas));
    c.DefinirVariavel(u"vDrillDown"_s, u"'1'"_s);
    const QString texto = Pdf(c);
    EXPECT_TRUE(texto.contains(u"Relatório de Reconferência de Volumes"_s));
    EXPECT_TRUE(texto.contains(u"50,00%"_s)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"0,00%"_s));
    // The date must be found before the line is cut out, as a position of -1 would make the
    // arithmetic below meaningless; hence the ASSERT that ends the test.
    const qsizetype dia1 = texto.indexOf(u"01/03/2024"_s);
    ASSERT_GE(dia1, 0);
    // Cuts the text from the date to the end of its line and reduces each run of spaces to one,
    // because the gaps between columns in the PDF text depend on the layout.
    const QString linha1 = texto.mid(dia1, texto.indexOf(u'\n', dia1) - dia1).simplified();
    // The first percentage is 2 reconferred of 4 checked. The second is 1 error of the 2
    // reconferred, not of the 4 checked, which would give 25,00%. The figures stand in the day's
    // header, above its rows, so the sums must be known before the rows are printed.
    EXPECT_TRUE(linha1.startsWith(u"01/03/2024 4 2 50,00% 1 50,00%"_s)) << linha1.toStdString();
}

// vDrillDown '1' opens the groups; any other value prints their headers only.
TEST_F(Containers, DrillDownGroupsFollowTheVariable)
{
    for (const QString& valor : {u"'1'"_s, u"'0'"_s}) {
        SCOPED_TRACE(valor.toStdString());
        // The inner quotes belong to the comparison, as they are part of the value handed to the
        // report.
        const bool aberto = valor == u"'1'"_s;
        TFrmQrpCaixaStatus caixas;
        caixas.DefinirDados(
            Pacote({u"cdCaixa"_s, u"cdCaixaStatus"_s, u"nmCaixaStatus"_s, u"Qtd"_s, u"cdCliente"_s,
                    u"nmCliente"_s, u"cdSaida"_s, u"dtSaida"_s, u"nrVolume"_s, u"nmRota"_s},
                   {{501, 1, u"EM USO"_s, 2, 9, u"FARMACIA"_s, 77, u"01/03/2024"_s, 3, u"R1"_s},
                    {502, 1, u"EM USO"_s, 2, 9, u"FARMACIA"_s, 78, u"01/03/2024"_s, 4, u"R1"_s}}));
        caixas.DefinirVariavel(u"vDrillDown"_s, valor);
        const QString t1 = Pdf(caixas);
        EXPECT_TRUE(t1.contains(u"Status: EM USO"_s));
        EXPECT_TRUE(t1.contains(u"Quant: 2"_s));
        // The customer's name occurs only in the detail rows of this packet, so finding it tells
        // whether the group was opened. The status and the quantity above belong to the header and
        // are expected both ways.
        EXPECT_EQ(t1.contains(u"FARMACIA"_s), aberto);

        TFrmQrpCargasStatus cargas;
        cargas.DefinirDados(Pacote({u"CdCarga"_s,
                                    u"DtInicial"_s,
                                    u"dtFinal"_s,
                                    u"cdCargaStatus"_s,
                                    u"nmCargaStatus"_s,
                                    u"CdRota"_s,
                                    u"nmRota"_s,
                                    u"CdMotorista"_s,
                                    u"NmMotorista"_s,
                                    u"CdCaminhao"_s,
                                    u"NmCaminhao"_s,
                                    u"Placa"_s,
                                    u"CdTransportadora"_s,
                                    u"NmTransportadora"_s,
                                    u"QtSaidas"_s,
                                    u"QtVolumes"_s,
                                    u"VolumeCarga"_s,
                                    u"PesoCarga"_s,
                                    u"VolumeCaminhao"_s,
                                    u"CapacidadeCaminhao"_s,
                                    u"CdSaida"_s,
                                    u"DtSaida"_s,
                                    u"CdCliente"_s,
                                    u"nmCliente"_s,
                                    u"QtVolSaida"_s,
                                    u"Volume"_s,
                                    u"Peso"_s},
                                   {{31,
                                     u"01/03/2024"_s,
                                     u"02/03/2024"_s,
                                     1,
                                     u"Aberta"_s,
                                     1,
                                     u"R1"_s,
                                     5,
                                     u"JOAO"_s,
                                     6,
                                     u"TRUCK"_s,
                                     u"ABC1234"_s,
                                     7,
                                     u"TRANSP"_s,
                                     1,
                                     2,
                                     2.5,
                                     1500.0,
                                     30.0,
                                     1000.0,
                                     88,
                                     u"01/03/2024"_s,
                                     9,
                                     u"CLIENTE X"_s,
                                     2,
                                     2500000.0,
                                     3000.0}}));
        cargas.DefinirVariavel(u"vDrillDown"_s, valor);
        const QString t2 = Pdf(cargas);
        EXPECT_TRUE(t2.contains(u"Carga: 31"_s));
        EXPECT_EQ(t2.contains(u"CLIENTE X"_s), aberto);
        // Both figures come from the order row, which is printed only when the group is open. The
        // stored 2500000.0 is divided by 1,000,000 to give 2,500000 m³, and 3000.0 by 1,000 to
        // give 3,000 kg.
        if (aberto) {
            EXPECT_TRUE(t2.contains(u"2,500000"_s)) << "Volume in m³" << t2.toStdString();
            EXPECT_TRUE(t2.contains(u"3,000"_s)) << "Peso in kg";
        }

        TFrmQrpAnalisePorCliente analise;
        analise.DefinirDados(Pacote({u"CdCliente"_s, u"NmCliente"_s, u"CdRota"_s, u"NmRota"_s, u"CdSaida"_s,
                                     u"DtSaida"_s, u"NmSaidaTipo"_s, u"NmSaidaStatus"_s, u"CdCarga"_s,
                                     u"CdVolume"_s, u"NrVolume"_s, u"NmCaixaTipo"_s, u"NmVolumeStatus"_s},
                                    {{9, u"FARMACIA"_s, 1, u"R1"_s, 77, u"01/03/2024"_s, u"Venda"_s,
                                      u"Aberta"_s, 0, 12345, 1, u"CAIXA P"_s, u"Conferido"_s}}));
        analise.DefinirVariavel(u"vDrillDown"_s, valor);
        const QString t3 = Pdf(analise);
        EXPECT_TRUE(t3.contains(u"Cliente: 9 - FARMACIA"_s));
        // The box type belongs to the volume rows, so it disappears with them when the group is
        // closed, while the customer header checked above stays.
        EXPECT_EQ(t3.contains(u"CAIXA P"_s), aberto);

        TFrmQrpSaidasMovimentacao mov;
        mov.DefinirDados(
            Pacote({u"CdSaida"_s, u"CdCliente"_s, u"NmCliente"_s, u"DtSaida"_s, u"nmSaidaStatus"_s,
                    u"QtSolicitada"_s, u"QtAtendida"_s, u"PercAtendimento"_s, u"CdProduto"_s, u"NmProduto"_s,
                    u"nmEnderecoSetor"_s, u"NmLote"_s, u"QtdLote"_s},
                   {{77, 9, u"FARMACIA"_s, u"01/03/2024"_s, u"Aberta"_s, 10, 8, 80.0, 55, u"DIPIRONA"_s,
                     u"A"_s, u"L1"_s, 8},
                    {78, 9, u"FARMACIA"_s, u"01/03/2024"_s, u"Aberta"_s, 5, 5, 100.0, 56, u"AAS"_s, u"A"_s,
                     u"L2"_s, 5}}));
        // This container reads two variables, and both get the same value here; the mixed
        // combinations are not covered.
        mov.DefinirVariavel(u"vDrillDown"_s, valor);
        mov.DefinirVariavel(u"vExpandDrillDown"_s, valor);
        const QString t4 = Pdf(mov);
        EXPECT_TRUE(t4.contains(u"Saídas - Análise de Atendimento"_s));
        // A plain group ('0') prints its rows; the drill-down one ('1') starts open.
        EXPECT_TRUE(t4.contains(u"DIPIRONA"_s));
        // 10 + 5 asked. The quantities served add up to 8 + 5 = 13, so a sum over the wrong column
        // would not give this number.
        EXPECT_TRUE(t4.contains(u"15"_s)) << "sum of the quantities asked";
    }
}

namespace {
// Adds direct SQL to the fixture, for containers that read their own rows from the database and
// are not handed a packet.
class ContainersDoBanco : public Containers
{
protected:
    // Runs a statement that returns no rows on the fixture's connection. The texts are complete
    // SQL with literal values, so it is meant for constants written in the tests.
    void Executar(const QString& sql)
    {
        TQuery q(Conexao(), sql);
        q.ExecSQL();
    }
};
} // namespace

// Addresses of two types and sectors, one with two products of the older stock table, one
// without stock; the filter as typed values.
TEST_F(ContainersDoBanco, AddressOccupationReadsItsRowsWithTypedFilters)
{
    // Types 2 "Pallet" and 1 "Picking" of the seed.
    Executar(
        u"INSERT INTO TbEnderecoSetor (CdEnderecoSetor, NmEnderecoSetor) VALUES (81, 'Setor Oitenta')"_s);
    Executar(
        u"INSERT INTO TbEnderecoSetor (CdEnderecoSetor, NmEnderecoSetor) VALUES (82, 'Setor Oitenta e Dois')"_s);
    Executar(
        u"INSERT INTO TbEndereco (NmEndereco, CdEnderecoSetor, CdEnderecoTipo) VALUES ('700101001', 81, 2)"_s);
    Executar(
        u"INSERT INTO TbEndereco (NmEndereco, CdEnderecoSetor, CdEnderecoTipo) VALUES ('700101002', 81, 1)"_s);
    Executar(
        u"INSERT INTO TbEndereco (NmEndereco, CdEnderecoSetor, CdEnderecoTipo) VALUES ('700101003', 82, 1)"_s);
    // Lots A and B of product 5 share an address and must come out as one row of 10 + 7 = 17.
    // Product 6 on the same address gets a row of its own.
    Executar(
        u"INSERT INTO Estoque (LOCALIZACAO, COD_PROD, Lote, Quantidade) VALUES ('700101001', 5, 'A', 10)"_s);
    Executar(
        u"INSERT INTO Estoque (LOCALIZACAO, COD_PROD, Lote, Quantidade) VALUES ('700101001', 5, 'B', 7)"_s);
    Executar(
        u"INSERT INTO Estoque (LOCALIZACAO, COD_PROD, Lote, Quantidade) VALUES ('700101001', 6, 'C', 1)"_s);
    // The products registered, as the window lists a product of the older stock table only
    // through its registry (an unregistered one shows no code).
    Executar(u"INSERT INTO tbFabricante (cdFabricante, nmFabricante) VALUES (1, 'FABRICANTE')"_s);
    Executar(u"INSERT INTO tbProduto (cdProduto, nmProduto, cdFabricante) VALUES (5, 'PRODUTO 5', 1)"_s);
    Executar(u"INSERT INTO tbProduto (cdProduto, nmProduto, cdFabricante) VALUES (6, 'PRODUTO 6', 1)"_s);
    // The two masks differ only in their separator, so the printed address reveals which one was
    // applied. Both are stored before the container is created.
    Executar(
        u"UPDATE tbParametro SET vlParametro = '99.99.99.999;0;_' WHERE nmParametro = 'endMascaraPicking'"_s);
    Executar(
        u"UPDATE tbParametro SET vlParametro = '99-99-99-999;0;_' WHERE nmParametro = 'endMascaraPallet'"_s);

    TFrmQrpEnderecoOcupacao c;
    EXPECT_EQ(c.windowTitle(), u"Relatório - Ocupação de Endereços"_s);
    const struct
    {
        const char* caso;
        // An empty list means no restriction by sector, as the bounds case shows: it finds
        // addresses of both 81 and 82.
        QList<int> setores;
        // Bounds on the address name, both inclusive: 700101002 to 700101003 finds the two
        // addresses. Empty texts leave the range open.
        QString inicial, final;
        // Rows, not addresses: 700101001 counts twice for its two products and the empty 700101002
        // once, which makes 3 for sector 81. Sector 82 adds one more.
        int linhas;
    } casos[] = {{"sector 81: two products on one address, one empty address", {81}, {}, {}, 3},
                 {"both sectors", {81, 82}, {}, {}, 4},
                 {"bounds", {}, u"700101002"_s, u"700101003"_s, 2},
                 {"a bound with a quote is a value, not SQL", {}, u"7' OR '1'='1"_s, u"7' OR '1'='1"_s, 0}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        // The same container is filtered again for each case, so this also shows that a new filter
        // replaces the rows of the previous one.
        c.Filtrar(k.setores, k.inicial, k.final);
        EXPECT_EQ(c.CdsRelBase().RecordCount(), k.linhas);
    }
    // The situation as the window filters it: occupied (a registered product in the older
    // stock table) or free addresses.
    c.Filtrar({81}, {}, {}, u'O');
    // Two rows for one occupied address, since each product on it has a row.
    EXPECT_EQ(c.CdsRelBase().RecordCount(), 2);
    c.Filtrar({81}, {}, {}, u'D');
    EXPECT_EQ(c.CdsRelBase().RecordCount(), 1);
    // A situation code that is not known is refused with an exception and not taken as every
    // address.
    EXPECT_THROW(c.Filtrar({81}, {}, {}, u'X'), Exception);
    // The last filter that succeeded left only the free address. The sector is loaded again in
    // full, because the checks below need the pallet address and its stock as well.
    c.Filtrar({81});
    const QString texto = Pdf(c);
    EXPECT_TRUE(texto.contains(u"Demonstrativo de Estoque por Endereço"_s));
    EXPECT_TRUE(texto.contains(u"70-01-01-001"_s)) << "pallet mask" << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"70.01.01.002"_s)) << "picking mask";
    EXPECT_TRUE(texto.contains(u"17"_s)) << "summed quantity";
}

// The printout lists exactly the rows of the occupation window, whatever the filter: an
// address whose sector is not registered is neither shown nor printed.
TEST_F(ContainersDoBanco, AddressOccupationPrintsTheRowsTheWindowLists)
{
    Executar(
        u"INSERT INTO TbEnderecoSetor (CdEnderecoSetor, NmEnderecoSetor) VALUES (81, 'Setor Oitenta')"_s);
    Executar(u"INSERT INTO tbFabricante (cdFabricante, nmFabricante) VALUES (1, 'FABRICANTE')"_s);
    Executar(u"INSERT INTO tbProduto (cdProduto, nmProduto, cdFabricante) VALUES (5, 'PRODUTO 5', 1)"_s);
    Executar(u"INSERT INTO tbProduto (cdProduto, nmProduto, cdFabricante) VALUES (6, 'PRODUTO 6', 1)"_s);
    // 700101001 of sector 81 with two products; 700101002 of sector 81 empty; 700101003 and
    // 700101004 of no registered sector (0 and 79), one with stock and one without.
    for (const QString& valores :
         {u"'700101001', 81, 2"_s, u"'700101002', 81, 1"_s, u"'700101003', 0, 1"_s, u"'700101004', 79, 2"_s})
        Executar(u"INSERT INTO TbEndereco (NmEndereco, CdEnderecoSetor, CdEnderecoTipo) VALUES ("_s +
                 valores + u')');
    // Product 6 goes in before product 5 on the same address, so the order expected at the end of
    // the test cannot come from the order of insertion.
    for (const QString& valores :
         {u"'700101001', 6, 'A', 4"_s, u"'700101001', 5, 'B', 7"_s, u"'700101003', 5, 'C', 2"_s})
        Executar(u"INSERT INTO Estoque (LOCALIZACAO, COD_PROD, Lote, Quantidade) VALUES ("_s + valores +
                 u')');

    const QStringList campos{u"NmEndereco"_s, u"nmEnderecoSetor"_s, u"NmEnderecoTIpo"_s,
                             u"CdProduto"_s,  u"NmProduto"_s,       u"Estoque"_s};
    // Turns each row into one text of the chosen fields, so that the window's packet and the
    // container's can be compared whole, order included, and a difference is readable in the
    // failure.
    const auto linhas = [&campos](const TDataPacket& p) {
        QStringList l;
        for (int i = 0; i < p.RecordCount(); ++i) {
            QStringList valores;
            for (const QString& campo : campos)
                valores << p.AsString(i, campo);
            l << valores.join(u'|');
        }
        return l;
    };
    TFrmQrpEnderecoOcupacao c;
    const struct
    {
        const char* caso;
        QList<int> setores;
        QString inicial, final;
        // T lists every address, O the occupied ones and D the free ones.
        QChar situacao;
        // Under T the rows are two for 700101001, one for 700101002 and one for the seed's waiting
        // area, 4 in all. O keeps the first two and D the other two. From 700101002 to 700101004
        // only the first has a registered sector, hence 1.
        int linhas;
    } casos[] = {
        {"every address, the seed's waiting area included", {}, {}, {}, u'T', 4},
        {"occupied", {}, {}, {}, u'O', 2},
        {"free", {}, {}, {}, u'D', 2},
        {"sector 81 and the unregistered 79", {81, 79}, {}, {}, u'T', 3},
        {"bounds around the addresses without a sector", {}, u"700101002"_s, u"700101004"_s, u'T', 1}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        // The window's query takes its sectors as one text, such as 81, 79, whereas the container
        // takes a list of numbers; no sectors gives an empty text.
        QStringList setores;
        for (int setor : k.setores)
            setores << QString::number(setor);
        const QStringList janela = linhas(
            TEndereco::GetEnderecoOcupacao(setores.join(u", "_s), QString(k.situacao), k.inicial, k.final));
        c.Filtrar(k.setores, k.inicial, k.final, k.situacao);
        EXPECT_EQ(linhas(c.CdsRelBase().Data()), janela);
        // The fixed count is needed beside the comparison, because two lists that are wrong in the
        // same way, both empty for instance, would still be equal.
        EXPECT_EQ(janela.size(), k.linhas);
        for (const QString& semSetor : {u"700101003"_s, u"700101004"_s})
            EXPECT_FALSE(janela.join(u'\n').contains(semSetor)) << semSetor.toStdString();
    }
    c.Filtrar({});
    // Spells out the rows once in full, ordered by address and then by product. An address without
    // stock keeps its row, with product, name and quantity empty.
    EXPECT_EQ(linhas(c.CdsRelBase().Data()),
              (QStringList{u"700101001|Setor Oitenta|Pallet|5|PRODUTO 5|7"_s,
                           u"700101001|Setor Oitenta|Pallet|6|PRODUTO 6|4"_s,
                           u"700101002|Setor Oitenta|Picking|||"_s, u"99999999|ÁREA DE ESPERA|Pallet|||"_s}));
}

TEST_F(ContainersDoBanco, MenuPreviewsTheStockWithoutAddressOnTheDemoData)
{
    // The demo rows are a precondition: without them the preview would have no stock to print, so
    // the test stops here if none were loaded.
    ASSERT_GT(TEsquema::CarregarDemo(Conexao()), 0);
    // The action is looked up by the class name as text, the way the menu reaches it, so this also
    // covers the registration of the entry.
    const TRegistro::TAcaoMenu acao = TRegistro::AcaoDoMenu(u"TFrmQprEstoqueProdutoSemEndereco"_s);
    ASSERT_TRUE(acao) << "the menu item is enabled";
    QString titulo;
    QStringList textos;
    // Replaces the display of the preview with this function, so that no dialog waits for a user.
    // The lambda holds references to local variables and must be taken out again before they go.
    TDialogosRelatorio::DefinirExibicao([&](QDialog& d) {
        // The cast to a reference throws if some other dialog is shown, so a wrong window fails
        // the test instead of being read as a report.
        auto& v = dynamic_cast<TFrmVisualizarRelatorio&>(d);
        // The pages must all be ready before they are counted, or the loop below would miss those
        // still to be prepared.
        v.Modelo().ConcluirTudo();
        titulo = d.windowTitle();
        for (int p = 0; p < v.Modelo().Documento().Paginas(); ++p)
            textos << v.Modelo().Documento().Textos(p);
    });
    QWidget principal;
    acao(&principal);
    // An empty function takes the hook out as soon as the action has returned, so that no later
    // preview writes into this test's lists.
    TDialogosRelatorio::DefinirExibicao({});
    // On the list itself contains() compares whole elements, so the title must be one text on the
    // page, spelled exactly like this. The product name further down is searched in the joined
    // text, where part of an element is enough.
    EXPECT_TRUE(textos.contains(u"Estoque de Produto sem Endereço de Armanezagem"_s))
        << textos.join(u'|').toStdString();
    EXPECT_TRUE(textos.contains(u"Vencimento"_s));
    // Queries the rows independently of the preview, to have a product name that the printout must
    // contain. The count is asserted first because row 0 is read next.
    const TDataPacket linhas = TImpressaoEstoque::EstoqueSemEndereco();
    ASSERT_GT(linhas.RecordCount(), 0) << "the demo data has stock without a storage address";
    EXPECT_TRUE(textos.join(u'|').contains(linhas.AsString(0, u"nmProduto"_s)));
    // The window passed to the action is still alive here, so a container left behind as its child
    // would pile up with each use of the menu.
    EXPECT_TRUE(principal.findChildren<TFrmRelBase*>().isEmpty()) << "the container goes after the preview";
}
