// Two workstations generating the collection proposal of the day at once, on one database. Each
// worker is this test program started again (support/uTrabalhadores.h) with a connection of its
// own; both are released together and generate again and again. Generations run one after the
// other: the second waits for the first and rebuilds the table whole, so the proposal is always
// one generation's, never two mixed (rows doubled, or one workstation's rows under the other's
// allocation), and no generation fails.
#include "../outbound/apoio_saida.h"

#include "frame/core/uException.h"
#include "frame/data/uQuery.h"
#include "frame/uDmPrincipal.h"
#include "stock/uTReposicao.h"
#include "support/uTrabalhadores.h"

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {

constexpr int Estacoes = 2;
constexpr int Geracoes = 15;
constexpr int LimiteMs = 600000;

// Arguments: program folder, worker index. Writes "ok" for each generation that returned and
// "falha<TAB>message" for each that raised, on standard error.
const bool GeracoesRegistrado = RegistrarTrabalho(u"geracoes_de_coleta"_s, [](const QStringList& a) {
    const TPostoConectado posto(a.at(0));
    const QString hoje = QDate::currentDate().toString(u"dd/MM/yyyy"_s);
    AguardarLargada();
    for (int i = 0; i < Geracoes; ++i) {
        try {
            SalvarDeNovoEmConflito([&] { TReposicao().EnderecoColetaGerar(1, hoje, u"0"_s, u"9"_s); });
            std::cerr << "ok" << std::endl;
        } catch (const Exception& e) {
            std::cerr << "falha\t" << e.Message().simplified().toStdString() << std::endl;
        }
    }
    return 0;
});

class ColetaConcorrente : public BancoSaidas
{
};

TEST_F(ColetaConcorrente, TwoWorkstationsGeneratingAtOnceLeaveOneWholeProposal)
{
    // Product 1 (cases of 12) needs 11 units today; its pallet lots 11 (expiring first) and 12
    // hold 40 each at B.
    S->Saida(1, 15, QDateTime(QDate::currentDate(), QTime(9, 0)));
    S->SaidaProduto(1, 1, 11, 12);
    for (const int lote : {11, 12})
        S->Executar(u"INSERT INTO tbEstoqueProducao (cdEndereco, cdLote, qtLote, dtEntrada) "
                    u"VALUES (:e, :l, 40, '2026-03-01 08:00:00')"_s,
                    {B, lote});
    const auto r = RodarTrabalhadores(u"geracoes_de_coleta"_s, Estacoes, {Pasta()}, LimiteMs);
    for (qsizetype w = 0; w < r.size(); ++w) {
        EXPECT_EQ(r[w].Codigo, 0) << "trabalhador " << w << ": " << r[w].Erro.toStdString();
        // Every generation of every workstation returned.
        EXPECT_EQ(r[w].Erro.count(u"ok\n"_s), Geracoes) << r[w].Erro.toStdString();
        EXPECT_FALSE(r[w].Erro.contains(u"falha"_s)) << r[w].Erro.toStdString();
    }
    TQuery linhas(TdmPrincipal::Principal(),
                  u"SELECT CdLote, QtSolicitada, QtLote, QtRepo, StatusColeta FROM TbReposicaoEndColeta "
                  u"ORDER BY CdLote"_s);
    QStringList proposta;
    for (linhas.Open(); !linhas.Eof(); linhas.Next()) {
        QStringList campos;
        for (int i = 0; i < linhas.FieldCount(); ++i)
            campos << linhas.Field(i).toString();
        proposta << campos.join(u'|');
    }
    linhas.Close();
    EXPECT_EQ(proposta, (QStringList{u"11|11|40|11|0"_s, u"12|11|40|0|0"_s}));
}

} // namespace
