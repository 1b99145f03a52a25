// The last units of a cross-docking lot counted at once by many separation stations, each on a
// volume of its own (support/uTrabalhadores.h): the counts that return never give more units
// than the lot has free, and the refused ones keep nothing.
#include "../outbound/apoio_saida.h"

#include "frame/core/uException.h"
#include "frame/data/uQuery.h"
#include "frame/uFuncao.h"
#include "masterdata/uStatusSaida.h"
#include "masterdata/uStatusVolume.h"
#include "support/uApoioCadastro.h"
#include "support/uTrabalhadores.h"

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {

constexpr int Estacoes = 12;
// Units each station counts, and what lot 11 has in cross docking: room for five counts.
constexpr int PorEstacao = 3;
constexpr int Estoque = 16;
// Another volume in separation already counted 1 of them.
constexpr int JaConferido = 1;
constexpr qint64 PrimeiroVolume = 100;

// A cross-docking order with one processed volume per station, lot 11 of product 1 in cross
// docking and a volume of another cross-docking order holding part of it in its check.
void Preparar(Saidas& s)
{
    s.Saida(1, 15, QDateTime(QDate(2025, 3, 10), QTime(8, 0)), 2, CodigoDe(StatusSaida::Aberta));
    s.SaidaProduto(1, 1, Estacoes * PorEstacao, 1);
    for (int w = 0; w < Estacoes; ++w)
        s.Volume(PrimeiroVolume + w, 1, w + 1, CodigoDe(StatusVolume::Processado));
    s.Saida(2, 16, QDateTime(QDate(2025, 3, 10), QTime(8, 0)), 2, CodigoDe(StatusSaida::EmSeparacao));
    s.Volume(1, 2, 1, CodigoDe(StatusVolume::EmSeparacao));
    s.Executar(u"INSERT INTO tbSaidaVolumeConferencia (cdVolume, cdLote, cdEstoqueTipo, qtSolicitada, "
               u"qtConferida) VALUES (1, 11, 2, :q, :c)"_s,
               {JaConferido, JaConferido});
    s.Executar(u"INSERT INTO tbEstoqueCrossDocking (cdLote, qtLote) VALUES (11, :q)"_s, {Estoque});
}

// Arguments: program folder, worker index. Counts PorEstacao units of product 1 on the
// station's volume and writes "conta" when it returned or "recusa<TAB>message" when refused.
const bool ContarRegistrado = RegistrarTrabalho(u"contar_cross_docking"_s, [](const QStringList& a) {
    const TPostoConectado posto(a.at(0));
    const int w = a.at(1).toInt();
    auto volume = TSaidaVolume::PegarVolume(QString::number(PrimeiroVolume + w));
    AguardarLargada();
    try {
        SalvarDeNovoEmConflito([&] {
            THistorico h = HistoricoDeTeste(Funcao::SaidasVolumes);
            volume->ConferirItemCrossDocking(1, PorEstacao, 0, h);
        });
        std::cerr << "conta" << std::endl;
    } catch (const Exception& e) {
        std::cerr << "recusa\t" << e.Message().simplified().toStdString() << std::endl;
    }
    return 0;
});

class CrossDockingConcorrente : public BancoSaidas
{
protected:
    int Inteiro(const QString& sql, const QVariantList& valores = {})
    {
        return TQuery(Conexao(), sql).Valor(valores).toInt();
    }
};

TEST_F(CrossDockingConcorrente, StationsCountingTheLastUnitsNeverGiveMoreThanIsFree)
{
    Preparar(*S);
    const auto r = RodarTrabalhadores(u"contar_cross_docking"_s, Estacoes, {Pasta()});
    int contas = 0;
    int recusas = 0;
    const QString recusa =
        u"Quantidade inválida! A quantidade informada está acima da quantidade disponível no "
        u"estoque. Qtd. Disponível: "_s;
    for (qsizetype w = 0; w < r.size(); ++w) {
        EXPECT_EQ(r[w].Codigo, 0) << "trabalhador " << w << ": " << r[w].Erro.toStdString();
        for (const QString& linha : r[w].Erro.split(u'\n')) {
            if (linha == u"conta"_s) {
                ++contas;
            } else if (linha.startsWith(u"recusa\t"_s)) {
                ++recusas;
                EXPECT_TRUE(linha.mid(7).startsWith(recusa)) << linha.toStdString();
            }
        }
    }
    std::cout << "[          ] " << contas << " counts returned, " << recusas << " refused" << std::endl;
    const int livre = Estoque - JaConferido;
    // Every station's count either returned or was refused; as many returned as the free units
    // allow, and the rest were refused.
    EXPECT_EQ(contas + recusas, Estacoes);
    EXPECT_EQ(contas, livre / PorEstacao);
    // The counts that returned hold their units, in separation; the refused ones hold nothing
    // and are still processed; no unit is given twice.
    EXPECT_EQ(
        Inteiro(u"SELECT COALESCE(SUM(qtConferida), 0) FROM tbSaidaVolumeConferencia WHERE cdVolume >= :v"_s,
                {PrimeiroVolume}),
        contas * PorEstacao);
    EXPECT_LE(Inteiro(u"SELECT COALESCE(SUM(qtConferida), 0) FROM tbSaidaVolumeConferencia"_s), Estoque);
    EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbSaidaVolume WHERE cdVolume >= :v AND cdVolumeStatus = :s"_s,
                      {PrimeiroVolume, CodigoDe(StatusVolume::EmSeparacao)}),
              contas);
    EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbSaidaVolumeConferencia c WHERE c.cdVolume >= :v AND "
                      u"c.qtConferida <> :q"_s,
                      {PrimeiroVolume, PorEstacao}),
              0);
    EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbSaidaVolume WHERE cdVolume >= :v AND cdVolumeStatus = :s"_s,
                      {PrimeiroVolume, CodigoDe(StatusVolume::Processado)}),
              recusas);
}

} // namespace
