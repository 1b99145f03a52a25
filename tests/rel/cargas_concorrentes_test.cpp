// Loads saved at once by sixteen workstations that tick the same orders, and a load closed by
// another workstation while this one had it on screen. Each worker is this test program
// started again on the same database (support/uTrabalhadores.h) with a connection of its own.
//
// An order belongs to at most one load: a save that finds one of its ticked orders on another
// load is refused whole, naming the order and the load, and writes nothing; every save that
// returned holds exactly the orders it ticked until its own load is saved again. A plain link
// (the failure seam's plain mode: orders neither held nor checked) must lose orders of saves
// that returned, which proves the test sees the race it guards against.
#include "../outbound/apoio_saida.h"

#include "frame/core/uException.h"
#include "frame/data/uFalhaInjetada.h"
#include "frame/data/uQuery.h"
#include "frame/uFuncao.h"
#include "outbound/uTCarga.h"
#include "support/uApoioCadastro.h"
#include "support/uTrabalhadores.h"
#include "support/uTudoOuNada.h"
#include "masterdata/uStatusSaida.h"
#include "masterdata/uStatusCarga.h"

#include <QHash>
#include <QMap>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {

constexpr int Estacoes = 16;
// Saves per workstation: Vezes - 1 new loads, then its first load saved again.
constexpr int Vezes = 4;
// The orders every workstation ticks, and the first of the orders of one save each.
constexpr int Comuns = 5;
constexpr qint64 PrimeiraComum = 7000;
constexpr qint64 PrimeiraPropria = 8000;
constexpr int Cliente = 15;

qint64 Comum(int n)
{
    return PrimeiraComum + n % Comuns;
}

qint64 Propria(int w, int i)
{
    return PrimeiraPropria + w * Vezes + i;
}

// Carrier 1 with driver 1 and truck 1, all active, and the orders of route 4's client in
// expedition, on no load.
void Preparar(Saidas& s)
{
    s.Executar(u"INSERT INTO tbTransportadora (cdTransportadora, nmTransportadora, cdTransportadoraStatus) "
               u"VALUES (1, 'TRANSPORTES ALFA', 1)"_s);
    s.Executar(u"INSERT INTO tbTransportadoraMotorista (cdMotorista, nmMotorista, cdMotoristaStatus, "
               u"cdTransportadora) VALUES (1, 'JOAO', 1, 1)"_s);
    s.Executar(u"INSERT INTO tbTransportadoraCaminhao (cdCaminhao, nmCaminhao, Placa, Altura, Largura, "
               u"Comprimento, Volume, Aproveitamento, Capacidade, cdCaminhaoStatus, cdTransportadora) "
               u"VALUES (1, 'TRUCK 1', 'ABC-1234', 200, 200, 500, 20000000, 90, 5000000, 1, 1)"_s);
    QList<qint64> saidas;
    for (int n = 0; n < Comuns; ++n)
        saidas << Comum(n);
    for (int w = 0; w < Estacoes; ++w)
        for (int i = 0; i < Vezes; ++i)
            saidas << Propria(w, i);
    for (const qint64 saida : std::as_const(saidas))
        s.Saida(saida, Cliente, QDateTime(QDate(2024, 3, 5), QTime(10, 30)), 1,
                CodigoDe(StatusSaida::EmExpedicao), QString(u"NF"_s + QString::number(saida)));
}

// A save of the load (0: a new one) of route 4 for March 2024 with those orders ticked; returns
// the load's number.
int SalvarCarga(int pCarga, const QList<qint64>& pSaidas)
{
    std::unique_ptr<TCarga> carga = pCarga > 0 ? TCarga::PegarCarga(pCarga) : std::make_unique<TCarga>();
    carga->setDataInicial(QDate(2024, 3, 1).startOfDay());
    carga->setDataFinal(QDate(2024, 3, 31).startOfDay());
    TDataPacket pedidos({{u"Ativo"_s, ftInteger}, {u"cdSaida"_s, ftLargeint}});
    for (const qint64 saida : pSaidas)
        pedidos.AppendRow({1, saida});
    THistorico h = HistoricoDeTeste(Funcao::Cargas);
    carga->Salvar(4, 1, 1, Direitos(u"cdSaidaTipo"_s, {1}), Direitos(u"cdEnderecoSetor"_s, {2}),
                  Direitos(u"cdCliente"_s, {Cliente}), pedidos, h);
    return carga->Codigo();
}

QString Juntar(const QList<qint64>& saidas)
{
    QStringList textos;
    for (const qint64 s : saidas)
        textos << QString::number(s);
    return textos.join(u',');
}

QList<qint64> Separar(const QString& texto)
{
    QList<qint64> saidas;
    for (const QString& s : texto.split(u',', Qt::SkipEmptyParts))
        saidas << s.toLongLong();
    std::sort(saidas.begin(), saidas.end());
    return saidas;
}

// Arguments: program folder, plain link (1) or not (0), worker index. Save i of workstation w:
// 0 ticks its own order and two of the common ones, 1 its own order alone, 2 its own order and
// one common order; 3 saves its first load again without the smallest order it holds and with
// one more common order. Writes "salva<TAB>load<TAB>orders" for each save that returned and
// "recusa<TAB>orders<TAB>message" for each that raised.
const bool CargasRegistrado = RegistrarTrabalho(u"cargas"_s, [](const QStringList& a) {
    const TPostoConectado posto(a.at(0));
    const int w = a.at(2).toInt();
    if (a.at(1) == u"1"_s)
        TFalhaInjetada::DefinirModoSimples([](const QString&) {});
    int primeira = 0;
    QList<qint64> daPrimeira;
    AguardarLargada();
    for (int i = 0; i < Vezes; ++i) {
        int carga = 0;
        QList<qint64> saidas{Propria(w, i)};
        if (i == 0)
            saidas << Comum(w) << Comum(w + 2);
        else if (i == 2)
            saidas << Comum(w + 1);
        else if (i == 3 && primeira > 0) {
            carga = primeira;
            saidas = daPrimeira.mid(1);
            saidas << Comum(w + 3);
        }
        std::sort(saidas.begin(), saidas.end());
        saidas.erase(std::unique(saidas.begin(), saidas.end()), saidas.end());
        try {
            const int salva = SalvarCarga(carga, saidas);
            std::cerr << "salva\t" << salva << '\t' << Juntar(saidas).toStdString() << std::endl;
            if (primeira == 0) {
                primeira = salva;
                daPrimeira = saidas;
            }
        } catch (const Exception& e) {
            std::cerr << "recusa\t" << Juntar(saidas).toStdString() << '\t'
                      << e.Message().simplified().toStdString() << std::endl;
        }
    }
    TFalhaInjetada::DefinirModoSimples({});
    return 0;
});

struct TRecusa
{
    QList<qint64> Saidas;
    QString Mensagem;
};

struct TRodada
{
    // Per load, the orders of each save of it that returned, in the order they returned.
    QMap<int, QList<QList<qint64>>> Salvas;
    int Confirmadas = 0;
    QList<TRecusa> Recusas;
};

class CargasConcorrentes : public BancoSaidas
{
protected:
    TRodada Rodar(bool simples)
    {
        Preparar(*S);
        const auto r = RodarTrabalhadores(u"cargas"_s, Estacoes, {Pasta(), simples ? u"1"_s : u"0"_s});
        TRodada rodada;
        for (qsizetype w = 0; w < r.size(); ++w) {
            EXPECT_EQ(r[w].Codigo, 0) << "trabalhador " << w << ": " << r[w].Erro.toStdString();
            for (const QString& linha : r[w].Erro.split(u'\n')) {
                const QStringList campos = linha.split(u'\t');
                if (campos.at(0) == u"salva"_s && campos.size() == 3) {
                    rodada.Salvas[campos.at(1).toInt()].append(Separar(campos.at(2)));
                    ++rodada.Confirmadas;
                } else if (campos.at(0) == u"recusa"_s && campos.size() == 3) {
                    rodada.Recusas.append({Separar(campos.at(1)), campos.at(2)});
                }
            }
        }
        return rodada;
    }

    // The orders on the load now.
    QList<qint64> SaidasDaCarga(int carga)
    {
        const TDataPacket p =
            TQuery(Conexao(), u"SELECT cdSaida FROM tbSaida WHERE cdCarga = :c ORDER BY cdSaida"_s)
                .Listar({carga});
        QList<qint64> saidas;
        for (int i = 0; i < p.RecordCount(); ++i)
            saidas << p.AsLargeInt(i, u"cdSaida"_s);
        return saidas;
    }

    // The loads whose orders are not those of their last save that returned.
    QStringList CargasQuePerderam(const TRodada& r)
    {
        QStringList perdidas;
        for (auto i = r.Salvas.cbegin(); i != r.Salvas.cend(); ++i) {
            const QList<qint64> agora = SaidasDaCarga(i.key());
            if (agora != i.value().last())
                perdidas << u"Carga %1: salva com %2, tem %3"_s.arg(i.key()).arg(Juntar(i.value().last()),
                                                                                 Juntar(agora));
        }
        return perdidas;
    }

    int Inteiro(const QString& sql, const QVariantList& valores = {})
    {
        return TQuery(Conexao(), sql).Valor(valores).toInt();
    }
};

TEST_F(CargasConcorrentes, EveryOrderOnOneLoadAndEveryReturnedSaveHoldsWhatItTicked)
{
    const TRodada r = Rodar(false);
    std::cout << "[          ] " << r.Confirmadas << " saves returned, " << r.Recusas.size() << " refused"
              << std::endl;
    EXPECT_EQ(r.Confirmadas + r.Recusas.size(), Estacoes * Vezes);
    // The common orders were ticked by many: some saves were refused, each of one of them.
    EXPECT_FALSE(r.Recusas.isEmpty());
    // The loads of the returned saves: every one holds what its last save ticked.
    const QStringList perdidas = CargasQuePerderam(r);
    EXPECT_TRUE(perdidas.isEmpty()) << perdidas.join(u'\n').toStdString();
    // Each order is on the load whose last save ticked it, and on none when no load holds it.
    QHash<qint64, int> esperada;
    for (auto i = r.Salvas.cbegin(); i != r.Salvas.cend(); ++i)
        for (const qint64 saida : i.value().last()) {
            EXPECT_FALSE(esperada.contains(saida)) << "saída " << saida << " em duas cargas";
            esperada.insert(saida, i.key());
        }
    const TDataPacket todas =
        TQuery(Conexao(), u"SELECT cdSaida, COALESCE(cdCarga, 0) AS cdCarga FROM tbSaida"_s).Listar();
    for (int i = 0; i < todas.RecordCount(); ++i) {
        const qint64 saida = todas.AsLargeInt(i, u"cdSaida"_s);
        EXPECT_EQ(todas.AsInteger(i, u"cdCarga"_s), esperada.value(saida, 0)) << "saída " << saida;
    }
    // Every refusal names one of its ticked orders and the load that held it.
    static const QRegularExpression recusa(
        u"^\\[TCarga\\] Erro ao salvar Carga: Operação inválida! A Saída (\\d+) já pertence à Carga (\\d+)\\.$"_s);
    for (const TRecusa& x : r.Recusas) {
        const QRegularExpressionMatch m = recusa.match(x.Mensagem);
        ASSERT_TRUE(m.hasMatch()) << x.Mensagem.toStdString();
        EXPECT_TRUE(x.Saidas.contains(m.captured(1).toLongLong())) << x.Mensagem.toStdString();
        EXPECT_TRUE(r.Salvas.contains(m.captured(2).toInt())) << x.Mensagem.toStdString();
    }
    // Refused saves wrote nothing: only the returned saves' loads, each with one audit row per
    // save that returned, and link rows of those loads alone.
    EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbCarga"_s), r.Salvas.size());
    EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbHistorico"_s), r.Confirmadas);
    for (auto i = r.Salvas.cbegin(); i != r.Salvas.cend(); ++i) {
        EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbHistorico WHERE cdFuncao = %1 AND cdRegistro = :c"_s.arg(
                              CodigoDe(Funcao::Cargas)),
                          {i.key()}),
                  i.value().size())
            << "carga " << i.key();
        for (const QString& tabela : {u"tbCargaCliente"_s, u"tbCargaSetor"_s, u"tbCargaSaidaTipo"_s})
            EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM "_s + tabela + u" WHERE cdCarga = :c"_s, {i.key()}), 1)
                << tabela.toStdString() << " carga " << i.key();
    }
}

// Without the protocol the orders a save ticks are taken from whatever load holds them: saves
// that returned lose their orders to later ones.
// Whether two saves meet on an order depends on how the workstations' statements interleave
// (most plain saves also lose the race for the load's own key), so the race is given up to
// three rounds, each on a database of its own, to show.
TEST_F(CargasConcorrentes, PlainLinkingLosesTheOrdersOfReturnedSaves)
{
    QStringList perdidas;
    for (int rodada = 1; rodada <= 3 && perdidas.isEmpty(); ++rodada) {
        if (rodada > 1) {
            TearDown();
            SetUp();
            ASSERT_FALSE(HasFatalFailure());
        }
        const TRodada r = Rodar(true);
        perdidas = CargasQuePerderam(r);
        std::cout << "[          ] " << r.Confirmadas << " saves returned, " << r.Recusas.size()
                  << " refused, " << perdidas.size() << " of " << r.Salvas.size() << " loads lost orders"
                  << std::endl;
    }
    EXPECT_FALSE(perdidas.isEmpty());
}

// ---------------------------------------------------------------- a load closed meanwhile

// Another workstation moves the load to a status. Arguments: program folder, load, status,
// worker index.
const bool FecharRegistrado = RegistrarTrabalho(u"fechar_carga"_s, [](const QStringList& a) {
    const TPostoConectado posto(a.at(0));
    AguardarLargada();
    THistorico h = HistoricoDeTeste(Funcao::Cargas);
    TCarga::PegarCarga(a.at(1).toInt())->AlterarStatus(a.at(2).toInt(), h);
    return 0;
});

struct CasoFechada
{
    const char* nome;
    int status;
    // The orders the window still shows ticked when it saves (the load holds 100 and 101).
    QList<qint64> marcadas;
};

class CargaFechadaNoMeio : public BancoSaidas, public ::testing::WithParamInterface<CasoFechada>
{
};

TEST_P(CargaFechadaNoMeio, TheSaveIsRefusedWithTheWindowsMessageAndWritesNothing)
{
    const CasoFechada& c = GetParam();
    Preparar(*S);
    for (const qint64 saida : {100, 101, 102})
        S->Saida(saida, Cliente, QDateTime(QDate(2024, 3, 5), QTime(10, 30)), 1,
                 CodigoDe(StatusSaida::EmExpedicao));
    const int numero = SalvarCarga(0, {100, 101});
    ASSERT_EQ(numero, 1);
    S->Executar(
        u"UPDATE tbCarga SET cdCargaStatus = %1 WHERE cdCarga = 1"_s.arg(CodigoDe(StatusCarga::Carregando)));
    // The window reads the load while it is being loaded (status 4) ...
    auto carga = TCarga::PegarCarga(numero);
    ASSERT_EQ(carga->Status().Codigo(), CodigoDe(StatusCarga::Carregando));
    // ... and another workstation closes it.
    const auto r = RodarTrabalhadores(u"fechar_carga"_s, 1,
                                      {Pasta(), QString::number(numero), QString::number(c.status)});
    ASSERT_EQ(r.size(), 1);
    ASSERT_EQ(r[0].Codigo, 0) << r[0].Erro.toStdString();
    ASSERT_EQ(S->Valor(u"SELECT cdCargaStatus FROM tbCarga WHERE cdCarga = 1"_s).toInt(), c.status);

    const QString antes = FotografiaDoBanco(Conexao());
    TDataPacket pedidos({{u"Ativo"_s, ftInteger}, {u"cdSaida"_s, ftLargeint}});
    for (const qint64 saida : {100, 101, 102})
        pedidos.AppendRow({c.marcadas.contains(saida) ? 1 : 0, saida});
    THistorico h = HistoricoDeTeste(Funcao::Cargas);
    QString mensagem;
    try {
        carga->Salvar(4, 1, 1, Direitos(u"cdSaidaTipo"_s, {}), Direitos(u"cdEnderecoSetor"_s, {}),
                      Direitos(u"cdCliente"_s, {Cliente}), pedidos, h);
    } catch (const Exception& e) {
        mensagem = e.Message();
    }
    EXPECT_EQ(mensagem, u"[TCarga] Erro ao salvar Carga: Operação inválida!\rEsta Carga já foi "
                        u"Carregada/Finalizada por outro Usuário."_s);
    EXPECT_EQ(carga->Codigo(), numero);
    EXPECT_EQ(FotografiaDoBanco(Conexao()), antes);
}

INSTANTIATE_TEST_SUITE_P(Status, CargaFechadaNoMeio,
                         ::testing::Values(CasoFechada{"AnOrderAddedToALoadedTruck", 5, {100, 101, 102}},
                                           CasoFechada{"AnOrderRemovedFromATruckInTransit", 6, {100}},
                                           CasoFechada{"TheSameOrdersOfADeliveredLoad", 7, {100, 101}}),
                         [](const ::testing::TestParamInfo<CasoFechada>& i) {
                             return std::string(i.param.nome);
                         });

} // namespace
