// The last units of one receipt line counted at once by twelve workstations, one receipt
// finished at once by eight, and one finished while seven count it again. Each worker is
// this test program started again on the same database (support/uTrabalhadores.h) with a
// connection of its own, adding one accepted unit at a time to one of two lots of the line
// for one of two users.
//
// A count reads what the line still lacks and then writes: the line is held from that read
// until commit, so the units accepted never exceed the invoice, every count that returned is
// in the working rows and every refusal is the line's own message. A finishing holds the
// receipt before it reads its status, so one workstation finishes it, the stock enters the
// warehouse once and every other one is told that the receipt was finished by another user.
#include "../stock/apoio_entrada.h"

#include "frame/core/uException.h"
#include "frame/data/uQuery.h"
#include "frame/uTHistorico.h"
#include "stock/uTEntrada.h"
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
constexpr int Vezes = 4;
constexpr int NotaFiscal = 30;

// Arguments: program folder, worker index. Writes "aceita" for each count that returned and
// "recusa<TAB>message" for each that raised.
const bool ConferirRegistrado = RegistrarTrabalho(u"conferir_lote"_s, [](const QStringList& a) {
    const TPostoConectado posto(a.at(0));
    const int w = a.at(1).toInt();
    const auto entrada = TEntrada::PegarEntrada(u"10"_s);
    AguardarLargada();
    for (int i = 0; i < Vezes; ++i) {
        try {
            SalvarDeNovoEmConflito(
                [&] { entrada->ConferirLote(100001, 1 + w % 2, 1 + (w / 2) % 2, 1, taSomar, 0); });
            std::cerr << "aceita" << std::endl;
        } catch (const Exception& e) {
            std::cerr << "recusa\t" << e.Message().simplified().toStdString() << std::endl;
        }
    }
    return 0;
});

constexpr int Finalizadoras = 8;

// Arguments: program folder, worker index. Writes "salva" when the finishing returned and
// "recusa<TAB>message" when it raised.
const bool FinalizarRegistrado = RegistrarTrabalho(u"finalizar_entrada"_s, [](const QStringList& a) {
    const TPostoConectado posto(a.at(0));
    const auto entrada = TEntrada::PegarEntrada(u"10"_s);
    THistorico h = HistoricoDeTeste(50);
    h.setCodigoUsuario(1 + a.at(1).toInt() % 2);
    AguardarLargada();
    try {
        SalvarDeNovoEmConflito([&] { entrada->Salvar(h); });
        std::cerr << "salva" << std::endl;
    } catch (const Exception& e) {
        std::cerr << "recusa\t" << e.Message().simplified().toStdString() << std::endl;
    }
    return 0;
});

constexpr int Recontadoras = 7;

// Arguments: program folder, worker index. Worker 0 finishes the receipt; the others count
// their lot again (15 units, replacing every user's count of it) a few times each. Writes
// "salva" / "aceita" for what returned and "recusa<TAB>message" for what raised.
const bool RecontarRegistrado = RegistrarTrabalho(u"recontar_ou_finalizar"_s, [](const QStringList& a) {
    const TPostoConectado posto(a.at(0));
    const int w = a.at(1).toInt();
    const auto entrada = TEntrada::PegarEntrada(u"10"_s);
    THistorico h = HistoricoDeTeste(50);
    AguardarLargada();
    for (int i = 0; i < (w == 0 ? 1 : Vezes); ++i) {
        try {
            if (w == 0) {
                SalvarDeNovoEmConflito([&] { entrada->Salvar(h); });
                std::cerr << "salva" << std::endl;
            } else {
                SalvarDeNovoEmConflito(
                    [&] { entrada->ConferirLote(100001, 1 + w % 2, 1 + (w / 2) % 2, 15, taSubstituir, 0); });
                std::cerr << "aceita" << std::endl;
            }
        } catch (const Exception& e) {
            std::cerr << "recusa\t" << e.Message().simplified().toStdString() << std::endl;
        }
    }
    return 0;
});

class ConferenciaConcorrente : public BancoEntrada
{
};

TEST_F(ConferenciaConcorrente, TheUnitsAcceptedNeverExceedTheLine)
{
    Entrada(10, QDateTime(QDate(2024, 3, 10), QTime(10, 0)), u"0123"_s, 1);
    Linha(10, 100001, NotaFiscal);
    // Some units already counted by a third user: the workers race for the rest.
    Aceitas(u"tbEntradaConferenciaLote"_s, 10, 2, 0, 10);
    P->Executar(u"UPDATE tbEntradaProduto SET qtEntrada = 10 WHERE cdEntrada = 10"_s);
    const int restantes = NotaFiscal - 10;

    const auto r = RodarTrabalhadores(u"conferir_lote"_s, Estacoes, {Pasta()});
    int aceitas = 0;
    int recusas = 0;
    for (qsizetype w = 0; w < r.size(); ++w) {
        EXPECT_EQ(r[w].Codigo, 0) << "trabalhador " << w << ": " << r[w].Erro.toStdString();
        for (const QString& linha : r[w].Erro.split(u'\n', Qt::SkipEmptyParts)) {
            if (linha == u"aceita"_s) {
                ++aceitas;
            } else if (linha.startsWith(u"recusa\t"_s)) {
                ++recusas;
                EXPECT_EQ(linha.mid(7),
                          u"[TEntrada] Quantidade do Lote inválida! A quantidade total dos Lotes "
                          u"está acima da quantidade do Produto."_s);
            }
        }
    }
    std::cout << "[          ] " << aceitas << " counts returned, " << recusas << " refused" << std::endl;
    EXPECT_EQ(aceitas + recusas, Estacoes * Vezes);
    // More counts than units: exactly the missing units were accepted.
    EXPECT_EQ(aceitas, restantes);
    EXPECT_EQ(P->Valor(u"SELECT SUM(qtEntrada) FROM tbEntradaConferenciaLote WHERE cdEntrada = 10"_s).toInt(),
              NotaFiscal);
    EXPECT_EQ(P->Valor(u"SELECT qtEntrada FROM tbEntradaProduto WHERE cdEntrada = 10"_s).toInt(), NotaFiscal);
}

// Eight workstations finish one counted receipt at once: exactly one does, the stock enters
// the waiting area once, and the others are refused as finished by another user.
TEST_F(ConferenciaConcorrente, OneReceiptIsFinishedOnce)
{
    Entrada(10, QDateTime(QDate(2024, 3, 10), QTime(10, 0)), u"0123"_s, 2);
    Linha(10, 100001, 10, 7, 3);
    Aceitas(u"tbEntradaConferenciaLote"_s, 10, 2, 1, 7);
    PorMotivo(u"tbEntradaConferenciaSegregado"_s, 10, 1, 2, 1, 3);

    const auto r = RodarTrabalhadores(u"finalizar_entrada"_s, Finalizadoras, {Pasta()});
    int salvas = 0;
    int recusas = 0;
    for (qsizetype w = 0; w < r.size(); ++w) {
        EXPECT_EQ(r[w].Codigo, 0) << "trabalhador " << w << ": " << r[w].Erro.toStdString();
        for (const QString& linha : r[w].Erro.split(u'\n', Qt::SkipEmptyParts)) {
            if (linha == u"salva"_s) {
                ++salvas;
            } else if (linha.startsWith(u"recusa\t"_s)) {
                ++recusas;
                EXPECT_EQ(linha.mid(7),
                          u"[TEntrada] Operação cancelada! Esta Entrada já foi salva por outro usuário."_s);
            }
        }
    }
    EXPECT_EQ(salvas, 1);
    EXPECT_EQ(recusas, Finalizadoras - 1);
    EXPECT_EQ(P->Valor(u"SELECT cdEntradaStatus FROM tbEntrada WHERE cdEntrada = 10"_s).toInt(), 2);
    EXPECT_EQ(P->Valor(u"SELECT COUNT(*) FROM tbMovimentacao WHERE cdMovimentacaoTipo = 1"_s).toInt(), 2);
    EXPECT_EQ(
        P->Valor(u"SELECT SUM(qtMovimentada) FROM tbMovimentacao WHERE cdMovimentacaoTipo = 1"_s).toInt(),
        10);
    EXPECT_EQ(P->Valor(u"SELECT SUM(qtLote) FROM tbEstoqueEspera"_s).toInt(), 7);
    EXPECT_EQ(P->Valor(u"SELECT SUM(qtLote) FROM tbEstoqueSegregado"_s).toInt(), 3);
    EXPECT_EQ(P->Valor(u"SELECT COUNT(*) FROM tbEntradaLote WHERE cdEntrada = 10"_s).toInt(), 1);
    EXPECT_EQ(P->Valor(u"SELECT COUNT(*) FROM tbIntegracaoEntradaRetorno WHERE cdEntrada = 10"_s).toInt(), 1);
    EXPECT_EQ(P->Valor(u"SELECT COUNT(*) FROM tbHistorico WHERE cdRegistro = 10"_s).toInt(), 1);
}

// A receipt finished while collectors still count it again: every count lands before the
// finishing (and is stored with it) or is refused as finished by another user; none is left
// behind in the working rows of a finished receipt, and what entered the warehouse is what was
// stored.
TEST_F(ConferenciaConcorrente, CountsRacingTheFinishingAreStoredOrRefused)
{
    Entrada(10, QDateTime(QDate(2024, 3, 10), QTime(10, 0)), u"0123"_s, 1);
    Linha(10, 100001, 30, 30);
    Aceitas(u"tbEntradaConferenciaLote"_s, 10, 1, 1, 15);
    Aceitas(u"tbEntradaConferenciaLote"_s, 10, 2, 2, 15);

    const auto r = RodarTrabalhadores(u"recontar_ou_finalizar"_s, Recontadoras + 1, {Pasta()});
    int salvas = 0;
    for (qsizetype w = 0; w < r.size(); ++w) {
        EXPECT_EQ(r[w].Codigo, 0) << "trabalhador " << w << ": " << r[w].Erro.toStdString();
        for (const QString& linha : r[w].Erro.split(u'\n', Qt::SkipEmptyParts)) {
            if (linha == u"salva"_s) {
                ++salvas;
            } else if (linha.startsWith(u"recusa\t"_s)) {
                EXPECT_EQ(linha.mid(7),
                          u"[TEntrada] Operação cancelada! Esta Entrada já foi salva por outro usuário."_s);
            }
        }
    }
    EXPECT_EQ(salvas, 1);
    EXPECT_EQ(P->Valor(u"SELECT cdEntradaStatus FROM tbEntrada WHERE cdEntrada = 10"_s).toInt(), 2);
    EXPECT_EQ(P->Valor(u"SELECT COUNT(*) FROM tbEntradaConferenciaLote WHERE cdEntrada = 10"_s).toInt(), 0);
    EXPECT_EQ(P->Valor(u"SELECT SUM(qtEntrada) FROM tbEntradaLote WHERE cdEntrada = 10"_s).toInt(), 30);
    EXPECT_EQ(
        P->Valor(u"SELECT SUM(qtMovimentada) FROM tbMovimentacao WHERE cdMovimentacaoTipo = 1"_s).toInt(),
        30);
    EXPECT_EQ(P->Valor(u"SELECT SUM(qtLote) FROM tbEstoqueEspera"_s).toInt(), 30);
}

} // namespace
