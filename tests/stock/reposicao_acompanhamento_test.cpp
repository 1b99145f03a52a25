// The follow-up searches of replenishment orders: the finished orders of a day (any time of
// it) or of a code, and one order's units per picking sector and per product.
#include "stock/apoio_reposicao_acompanhamento.h"
#include "stock/uTReposicao.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
using ReposicaoAcompanhamento = BancoReposicaoAcompanhamento;
} // namespace

TEST_F(ReposicaoAcompanhamento, FinishedOrdersOfADayOrOfACode)
{
    struct TCaso
    {
        const char* Caso;
        QString Data, Codigo;
        QStringList Ordens;
    };
    const TCaso casos[] = {
        // Stored at midnight, with a time of day, and in the day's last second: all of the day,
        // newest first; the orders not finished never.
        {"by date", u"10/03/2026"_s, {}, {u"16"_s, u"11"_s, u"10"_s}},
        {"two-digit year", u"10/03/26"_s, {}, {u"16"_s, u"11"_s, u"10"_s}},
        {"day before", u"09/03/2026"_s, {}, {u"12"_s}},
        {"next day from midnight", u"11/03/2026"_s, {}, {u"120"_s}},
        {"no order that day", u"01/01/2026"_s, {}, {}},
        {"by code", {}, u"12"_s, {u"12"_s}},
        {"code among other text", {}, u"Rep. 1-2"_s, {u"12"_s}},
        {"code of an order in progress", {}, u"13"_s, {}},
        {"code of a waiting order", {}, u"14"_s, {}},
        {"code of a cancelled order", {}, u"15"_s, {}},
        {"unknown code", {}, u"999"_s, {}},
        // Nothing left of the code, or more digits than a code holds: code 0, which no order has.
        {"code without digits", {}, u"abc"_s, {}},
        {"code too long", {}, u"99999999999999999999"_s, {}},
        {"date and code", u"10/03/2026"_s, u"12"_s, {u"16"_s, u"11"_s, u"10"_s, u"12"_s}},
        {"blank date and code", {}, {}, {}},
    };
    for (const TCaso& c : casos) {
        const TDataPacket p = TReposicao::PesquisarConferencia(c.Data, c.Codigo);
        EXPECT_EQ(Linhas(p, {u"cdReposicao"_s}), c.Ordens) << c.Caso;
    }
}

TEST_F(ReposicaoAcompanhamento, OrderRowsCarryTypeStatusAndDifference)
{
    const TDataPacket p = TReposicao::PesquisarConferencia(u"10/03/2026"_s, u"12"_s);
    EXPECT_EQ(Linhas(p, {u"cdReposicao"_s, u"nmReposicaoTipo"_s, u"cdReposicaoStatus"_s,
                         u"nmReposicaoStatus"_s, u"Diferenca"_s}),
              (QStringList{u"16|Diária|3|Finalizada|0"_s, u"11|Capacidade|3|Finalizada|0"_s,
                           u"10|Diária|3|Finalizada|-10"_s, u"12|Diária|3|Finalizada|-6"_s}));
    EXPECT_EQ(p.AsDateTime(1, u"dtReposicao"_s), QDateTime(Dia, QTime(14, 35, 20)));
}

TEST_F(ReposicaoAcompanhamento, ADateThatIsNoDateIsRefused)
{
    for (const QString& data :
         {u"32/01/2026"_s, u"10/13/2026"_s, u"  /  /    "_s, u"ab/cd/efgh"_s, u"10-03-2026"_s})
        EXPECT_EQ(Erro([&] { TReposicao::PesquisarConferencia(data, {}); }), u"Data inválida!"_s)
            << data.toStdString();
}

TEST_F(ReposicaoAcompanhamento, UnitsPerPickingSector)
{
    struct TCaso
    {
        int Ordem;
        QStringList Linhas;
    };
    // Products without a picking address and on an address in no sector come together, first.
    const TCaso casos[] = {{12, {u"12||13|8"_s, u"12|MEDICAMENTOS|10|12"_s, u"12|PERFUMARIA|4|1"_s}},
                           {10, {u"10|MEDICAMENTOS|100|90"_s}},
                           {13, {u"13|MEDICAMENTOS|7|3"_s}},
                           {999, {}}};
    for (const TCaso& c : casos) {
        const TDataPacket p = TReposicao::ListarConferenciaSetor(c.Ordem);
        EXPECT_EQ(Linhas(p, {u"CdReposicao"_s, u"NmEnderecoSetor"_s, u"QtSolicitada"_s, u"QtAtendida"_s}),
                  c.Linhas)
            << c.Ordem;
    }
    const TDataPacket p = TReposicao::ListarConferenciaSetor(12);
    EXPECT_TRUE(p.IsNull(0, u"NmEnderecoSetor"_s));
}

TEST_F(ReposicaoAcompanhamento, UnitsPerProductAndDestination)
{
    struct TCaso
    {
        int Ordem;
        QStringList Linhas;
    };
    // A destination of the order's own recorded lots (each once however many lots went
    // there), else the picking address; the product's quantities on each of its rows.
    const TCaso casos[] = {
        {12,
         {u"100001|DIPIRONA 500MG|MEDICAMENTOS|010100001|10|12"_s,
          u"100001|DIPIRONA 500MG|MEDICAMENTOS|010201001|10|12"_s, u"100002|PARACETAMOL 750MG|||5|0"_s,
          u"100003|SHAMPOO 300ML|PERFUMARIA|020100001|4|1"_s, u"100004|ALCOOL GEL 500ML||030100001|8|8"_s}},
        {10, {u"100001|DIPIRONA 500MG|MEDICAMENTOS|020100001|100|90"_s}},
        {11, {u"100003|SHAMPOO 300ML|PERFUMARIA|020100001|20|20"_s}},
        {999, {}}};
    for (const TCaso& c : casos) {
        const TDataPacket p = TReposicao::ListarConferenciaPorCodigo(c.Ordem);
        EXPECT_EQ(Linhas(p, {u"cdProduto"_s, u"nmProduto"_s, u"nmEnderecoSetor"_s, u"nmEnderecoDestino"_s,
                             u"qtSolicitada"_s, u"qtAtendida"_s}),
                  c.Linhas)
            << c.Ordem;
    }
}
