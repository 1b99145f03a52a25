// The rules of the receipt check follow-up: the percentage checked of a row and of a whole
// list, and the state each level gives its rows, over the follow-up lists of TEntrada.
#include "reports/apoio_acompanhamento_entrada.h"
#include "reports/uSituacaoAcompanhamento.h"
#include "reports/uTAcompanhamentoConferenciaEntrada.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
using AcompanhamentoEntrada = BancoAcompanhamentoEntrada;

// The rows of the packet as "key|prcConferencia|Situacao".
QStringList Estados(const TDataPacket& p, const QString& chave)
{
    QStringList linhas;
    for (int i = 0; i < p.RecordCount(); ++i)
        linhas << p.AsString(i, chave) + u'|' + QString::number(p.AsFloat(i, u"prcConferencia"_s), 'f', 2) +
                      u'|' + p.AsString(i, u"Situacao"_s);
    return linhas;
}

const QString NaoIniciado = QString::number(CodigoDe(SituacaoAcompanhamento::NaoIniciado));
const QString EmAndamento = QString::number(CodigoDe(SituacaoAcompanhamento::EmAndamento));
const QString Concluido = QString::number(CodigoDe(SituacaoAcompanhamento::Concluido));
} // namespace

TEST(AcompanhamentoEntradaPercentual, OfARowAndOfAList)
{
    struct TCaso
    {
        double Unidades, Conferidas, Linha, Lista;
    };
    // A row without units has nothing left to check (100); a list without units shows 0.
    const TCaso casos[] = {{10, 5, 50, 50},  {3, 2, 200.0 / 3, 200.0 / 3},
                           {8, 8, 100, 100}, {4, 0, 0, 0},
                           {0, 0, 100, 0},   {0, 2, 100, 0}};
    for (const TCaso& c : casos) {
        EXPECT_DOUBLE_EQ(TAcompanhamentoConferenciaEntrada::Percentual(c.Unidades, c.Conferidas), c.Linha)
            << c.Unidades << " " << c.Conferidas;
        EXPECT_DOUBLE_EQ(TAcompanhamentoConferenciaEntrada::PercentualTotal(c.Unidades, c.Conferidas),
                         c.Lista)
            << c.Unidades << " " << c.Conferidas;
    }
}

TEST(AcompanhamentoEntradaPercentual, StateOfARow)
{
    struct TCaso
    {
        bool AlgumFeito, Completo;
        SituacaoAcompanhamento Esperada;
    };
    // Nothing checked wins over complete (a line of 0 invoice units, say).
    const TCaso casos[] = {{false, false, SituacaoAcompanhamento::NaoIniciado},
                           {false, true, SituacaoAcompanhamento::NaoIniciado},
                           {true, false, SituacaoAcompanhamento::EmAndamento},
                           {true, true, SituacaoAcompanhamento::Concluido}};
    for (const TCaso& c : casos)
        EXPECT_EQ(SituacaoDe(c.AlgumFeito, c.Completo), c.Esperada) << c.AlgumFeito << c.Completo;
}

// Suppliers: complete when every receipt is finished, whatever its units.
TEST_F(AcompanhamentoEntrada, SuppliersByTheirReceiptsFinished)
{
    const TDataPacket p = TAcompanhamentoConferenciaEntrada::Fornecedores();
    EXPECT_EQ(Estados(p, u"nmFornecedor"_s),
              (QStringList{u"ALFA DISTRIBUIDORA|84.00|"_s + EmAndamento, u"BETA FARMA|0.00|"_s + NaoIniciado,
                           u"GAMA LOGISTICA|100.00|"_s + Concluido}));
    // The state is no column of the grid.
    EXPECT_FALSE(p.Field(p.IndiceDoCampo(u"Situacao"_s)).Visible);
}

// Receipts: complete when finished; an open receipt with every line checked is still under way.
TEST_F(AcompanhamentoEntrada, ReceiptsByTheirStatus)
{
    Entrada(36, QDateTime::currentDateTime(), u"000036"_s, 1);
    Linha(36, 100002, 4, 4);
    struct TCaso
    {
        int Fornecedor;
        QStringList Esperado;
    };
    const TCaso casos[] = {{1,
                            {u"30|80.00|"_s + EmAndamento, u"31|100.00|"_s + Concluido,
                             u"35|66.67|"_s + EmAndamento, u"36|100.00|"_s + EmAndamento}},
                           {2, {u"33|0.00|"_s + NaoIniciado}},
                           {3, {u"34|100.00|"_s + Concluido}},
                           {4, {}}};
    for (const TCaso& c : casos)
        EXPECT_EQ(Estados(TAcompanhamentoConferenciaEntrada::Entradas(c.Fornecedor), u"cdEntrada"_s),
                  c.Esperado)
            << c.Fornecedor;
}

// Lines: complete when the checked units are the invoice units; the percentage a whole
// number (2 of 3 is 67); a line of no units is 100 but, nothing checked, not started.
TEST_F(AcompanhamentoEntrada, LinesByTheirUnitsWithAWholePercentage)
{
    struct TCaso
    {
        int Entrada;
        QStringList Esperado;
    };
    const TCaso casos[] = {{30, {u"100001|100.00|"_s + Concluido, u"100002|40.00|"_s + EmAndamento}},
                           {35, {u"100003|100.00|"_s + NaoIniciado, u"100001|67.00|"_s + EmAndamento}},
                           {33, {u"100002|0.00|"_s + NaoIniciado}},
                           // A finished receipt lists what was accounted for, not its invoice units.
                           {31, {u"100003|71.00|"_s + EmAndamento}},
                           {99, {}}};
    for (const TCaso& c : casos) {
        const TDataPacket p = TAcompanhamentoConferenciaEntrada::Itens(c.Entrada);
        EXPECT_EQ(Estados(p, u"cdProduto"_s), c.Esperado) << c.Entrada;
        if (!p.IsEmpty()) {
            EXPECT_EQ(p.Field(p.IndiceDoCampo(u"prcConferencia"_s)).DataType, ftInteger) << c.Entrada;
        }
    }
}
