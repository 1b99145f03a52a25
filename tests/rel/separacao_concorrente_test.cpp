// Collector stations working at once. Each worker is this test program started again on the same
// database (support/uTrabalhadores.h) with a connection of its own; all are released together.
//
// Opening: eight stations open the collector's working copy of the same two volumes at once;
// each volume is filled once (one row per product line, never doubled) and every station reads
// the whole copy. Boxes: eight stations bind the same free box, each to a volume of its own;
// one binding is acknowledged, the others are refused because the box is taken, and the box is
// bound to one volume only.
#include "../outbound/apoio_saida.h"

#include "frame/core/uException.h"
#include "frame/data/uQuery.h"
#include "masterdata/uStatusCaixa.h"
#include "masterdata/uStatusVolume.h"
#include "outbound/uTCaixa.h"
#include "outbound/uTSaidaVolume.h"
#include "support/uTrabalhadores.h"

#include <gtest/gtest.h>

#include <iostream>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {

constexpr int Estacoes = 8;
// Volumes PrimeiroVolume + i of order 1, at status 3.
constexpr qint64 PrimeiroVolume = 7000;
constexpr int LinhasPorVolume = 2;
constexpr qint64 CaixaDisputada = 990001;

const QString CaixaOcupada = u"Operação inválida!\rA Caixa informada já está vinculada a outro Volume."_s;

QString EmUmaLinha(const QString& texto)
{
    QString t = texto;
    return t.replace(u"\r"_s, u"\\r"_s).replace(u"\n"_s, u"\\n"_s);
}

// Arguments: program folder, work ("abrir" or "caixa"), worker index. Writes "ok<TAB>rows" or
// "ok<TAB>volume" when the operation returned and "recusa<TAB>message" when it raised.
const bool SeparacaoRegistrada = RegistrarTrabalho(u"separacao_coletor"_s, [](const QStringList& a) {
    const TPostoConectado posto(a.at(0));
    const int indice = a.at(2).toInt();
    if (a.at(1) == u"abrir"_s) {
        const qint64 volume = PrimeiroVolume + indice % 2;
        AguardarLargada();
        try {
            int linhas = 0;
            SalvarDeNovoEmConflito(
                [&] { linhas = TSaidaVolume::GetSeparacaoVolumePrd(volume, true).RecordCount(); });
            std::cerr << "ok\t" << linhas << std::endl;
        } catch (const Exception& e) {
            std::cerr << "recusa\t" << EmUmaLinha(e.Message()).toStdString() << std::endl;
        }
        return 0;
    }
    const qint64 volume = PrimeiroVolume + indice;
    const auto v = TSaidaVolume::PegarVolume(QString::number(volume));
    AguardarLargada();
    try {
        SalvarDeNovoEmConflito([&] { v->VincularCaixa(TCaixa::PegarCaixa(CaixaDisputada)); });
        std::cerr << "ok\t" << volume << std::endl;
    } catch (const Exception& e) {
        std::cerr << "recusa\t" << EmUmaLinha(e.Message()).toStdString() << std::endl;
    }
    return 0;
});

class SeparacaoConcorrente : public BancoSaidas
{
protected:
    void SetUp() override
    {
        BancoSaidas::SetUp();
        S->CaixaTipo(1, u"PLASTICA"_s, 1000, 500);
        S->Saida(1, 15, QDateTime(QDate(2025, 3, 10), QTime(8, 0)));
        for (int i = 0; i < Estacoes; ++i) {
            const qint64 volume = PrimeiroVolume + i;
            S->Volume(volume, 1, i + 1, CodigoDe(StatusVolume::EmSeparacao), 1);
            S->VolumeProduto(volume, 1, 12, 12, 6);
            S->VolumeLote(volume, 11, 4, A, 12, 12);
            S->VolumeProduto(volume, 2, 6, 6, 1);
            S->VolumeLote(volume, 21, 4, B, 6, 6);
        }
        S->Caixa(CaixaDisputada, 1, CodigoDe(StatusCaixa::Disponivel));
    }

    // The lines every worker wrote; a worker that did not end normally, or wrote other than
    // one answer, fails the test.
    QList<QStringList> Rodar(const QString& trabalho)
    {
        const auto r = RodarTrabalhadores(u"separacao_coletor"_s, Estacoes, {Pasta(), trabalho});
        QList<QStringList> respostas;
        for (qsizetype w = 0; w < r.size(); ++w) {
            EXPECT_EQ(r[w].Codigo, 0) << "trabalhador " << w << ": " << r[w].Erro.toStdString();
            int linhas = 0;
            for (const QString& linha : r[w].Erro.split(u'\n')) {
                const QStringList campos = linha.split(u'\t');
                if ((campos.at(0) == u"ok"_s || campos.at(0) == u"recusa"_s) && campos.size() == 2) {
                    respostas << campos;
                    ++linhas;
                }
            }
            EXPECT_EQ(linhas, 1) << "trabalhador " << w << ": " << r[w].Erro.toStdString();
        }
        return respostas;
    }
    int Inteiro(const QString& sql, const QVariantList& valores = {})
    {
        return TQuery(Conexao(), sql).Valor(valores).toInt();
    }
};
} // namespace

TEST_F(SeparacaoConcorrente, StationsOpeningTheSameVolumesFillEachOnce)
{
    const QList<QStringList> respostas = Rodar(u"abrir"_s);
    ASSERT_EQ(respostas.size(), Estacoes);
    for (const QStringList& r : respostas)
        EXPECT_EQ(r, (QStringList{u"ok"_s, QString::number(LinhasPorVolume)}));
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(
            Inteiro(u"SELECT COUNT(*) FROM TbSeparacaoVolumePrd WHERE CdVolume = :v"_s, {PrimeiroVolume + i}),
            LinhasPorVolume);
        EXPECT_EQ(Inteiro(u"SELECT COUNT(DISTINCT CdProduto) FROM TbSeparacaoVolumePrd WHERE CdVolume = :v"_s,
                          {PrimeiroVolume + i}),
                  LinhasPorVolume);
    }
    EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM TbSeparacaoVolumePrd"_s), 2 * LinhasPorVolume);
}

TEST_F(SeparacaoConcorrente, StationsBindingTheSameBoxBindItOnce)
{
    const QList<QStringList> respostas = Rodar(u"caixa"_s);
    ASSERT_EQ(respostas.size(), Estacoes);
    int confirmadas = 0;
    qint64 vencedor = 0;
    for (const QStringList& r : respostas) {
        if (r.at(0) == u"ok"_s) {
            ++confirmadas;
            vencedor = r.at(1).toLongLong();
        } else {
            EXPECT_EQ(r.at(1).toStdString(), EmUmaLinha(CaixaOcupada).toStdString());
        }
    }
    EXPECT_EQ(confirmadas, 1);
    EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbSaidaVolume WHERE cdCaixa = :c"_s, {CaixaDisputada}), 1);
    EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbSaidaVolume WHERE cdCaixa = :c AND cdVolume = :v"_s,
                      {CaixaDisputada, vencedor}),
              1);
    EXPECT_EQ(Inteiro(u"SELECT cdCaixaStatus FROM tbCaixa WHERE cdCaixa = :c"_s, {CaixaDisputada}),
              CodigoDe(StatusCaixa::Ocupada));
}
