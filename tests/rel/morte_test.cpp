// A workstation killed in the middle of its work leaves a sound database. A worker (this test
// program started again, support/uTrabalhadores.h) runs a mixed loop on the demo database: a
// carrier saved with its audit row, a stock movement in and out of the waiting area, a volume
// status change (which recomputes its order's status), a load built, changed and deleted in
// turn with its orders, the processing of a volume (its lots reserved and its separation
// started, then printed again), and the dispatch of a loaded load of a fresh order (its volume
// to in transit, its products out of the expedition area, the load to in transit). After each
// operation returns it appends an acknowledgement line to a file and flushes it. The test
// kills the worker with SIGKILL at moments drawn from a fixed seed and then starts the program's
// data link as the program does: the database must open at this program's revision, and every
// acknowledged operation must be there while none is there in part.
//
// WMS_MORTE_CICLOS sets the number of kills per backend (8 by default).
#include "db/uEsquema.h"
#include "frame/uFuncao.h"
#include "frame/core/uException.h"
#include "frame/core/uIniFile.h"
#include "frame/data/uQuery.h"
#include "frame/data/uTransacao.h"
#include "frame/uDmPrincipal.h"
#include "frame/uRegistro.h"
#include "frame/uTHistorico.h"
#include "masterdata/uTTransportadora.h"
#include "outbound/uTCarga.h"
#include "outbound/uTSaida.h"
#include "outbound/uTSaidaVolume.h"
#include "stock/uTMovimentacao.h"
#include "support/uApoioCadastro.h"
#include "support/uBancoTeste.h"
#include "support/uTrabalhadores.h"
#include "masterdata/uStatusCarga.h"
#include "masterdata/uStatusSaida.h"
#include "masterdata/uStatusVolume.h"
#include "masterdata/uTipoEstoque.h"
#include "stock/uMotivoReserva.h"
#include "stock/uTipoMovimentacao.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <random>
#include <vector>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {

constexpr int FuncaoTransportadora = CodigoDe(Funcao::CadastroTransportadoras);
constexpr int FuncaoCarga = CodigoDe(Funcao::Cargas);
constexpr int FuncaoVolume = CodigoDe(Funcao::SaidasVolumes);
// Demo rows the loop works on: a lot with stock in the waiting area, two printed volumes of one
// order (the first only changes status, the second is processed: its lots reserved and its
// separation started), and an order in expedition on no load.
constexpr int LoteDaEspera = 14;
constexpr qint64 VolumeAlternado = 11;
constexpr qint64 VolumeProcessado = 12;
constexpr qint64 SaidaDoVolume = 700010;
constexpr qint64 SaidaDaCarga = 700009;
constexpr int QtdEntrada = 3;
constexpr int QtdSaida = 2;

const QString PrefixoMarca = u"MORTE "_s;

// The dispatch step's orders carry this document; their loads are apart from the loop's load.
// Each takes this many units of its lot to the expedition area and sends them out.
const QString DocumentoDespacho = u"MORTE-DESPACHO"_s;
constexpr int QtdDespacho = 4;
const QString NotaDoDespacho = u"Carga em trânsito"_s;
constexpr int CargaCarregada = CodigoDe(StatusCarga::Carregada);
constexpr int CargaEmTransito = CodigoDe(StatusCarga::EmTransito);
// The loads of the dispatch step, as a subquery.
const QString CargasDoDespacho =
    u"(SELECT s.cdCarga FROM tbSaida s WHERE s.nrDocumento = 'MORTE-DESPACHO' AND s.cdCarga IS NOT NULL)"_s;

// The loop's load takes these orders when it is built, and the second set when it is changed.
const QList<qint64> SaidasDaCargaNova{SaidaDaCarga, 721004, 731001};
const QList<qint64> SaidasDaCargaAlterada{SaidaDaCarga, 731002, 731003};

int Ciclos()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("WMS_MORTE_CICLOS", &ok);
    return ok && n > 0 ? n : 8;
}

// The program's start: the main data module from the data-link file of the folder, then every
// data module the subsystems register, in their order.
struct TPrograma
{
    explicit TPrograma(const QString& pasta) : Principal(std::make_unique<TdmPrincipal>(pasta))
    {
        if (!Principal->Conectado())
            return;
        for (const auto& [classe, criar] : TRegistro::DataModulesEmOrdem())
            Modulos.push_back(criar());
    }
    ~TPrograma()
    {
        while (!Modulos.empty())
            Modulos.pop_back();
        Principal.reset();
    }
    TPrograma(const TPrograma&) = delete;
    TPrograma& operator=(const TPrograma&) = delete;

    bool Conectado() const { return Principal->Conectado(); }
    TConexao& Conexao() { return Principal->cntPrincipal; }
    QVariant Valor(const QString& sql, const QVariantList& valores = {})
    {
        return TQuery(Conexao(), sql).Valor(valores);
    }
    int Inteiro(const QString& sql, const QVariantList& valores = {}) { return Valor(sql, valores).toInt(); }

    std::unique_ptr<TdmPrincipal> Principal;
    std::vector<std::shared_ptr<void>> Modulos;
};

// The loop's load, one step at a time: built with the first set of orders, changed to the
// second, deleted, built again... The step is read from the database (the load that holds the
// first order, and which set it holds), so that a step that committed just before a kill is
// not done twice. Returns the acknowledgement: "carga", the step, the load.
QString PassoDaCarga(TPrograma& programa, int setor, int cliente)
{
    const int carga =
        programa.Inteiro(u"SELECT COALESCE(cdCarga, 0) FROM tbSaida WHERE cdSaida = :p"_s, {SaidaDaCarga});
    THistorico h = HistoricoDeTeste(FuncaoCarga);
    if (carga > 0 && programa.Inteiro(u"SELECT COALESCE(cdCarga, 0) FROM tbSaida WHERE cdSaida = :p"_s,
                                      {SaidasDaCargaAlterada.last()}) == carga) {
        TCarga::Excluir(carga, h);
        return u"carga\texcluida\t"_s + QString::number(carga);
    }
    std::unique_ptr<TCarga> c = carga > 0 ? TCarga::PegarCarga(carga) : std::make_unique<TCarga>();
    c->setDataInicial(QDate::currentDate().addDays(-1).startOfDay());
    c->setDataFinal(QDate::currentDate().startOfDay());
    TDataPacket pedidos({{u"Ativo"_s, ftInteger}, {u"cdSaida"_s, ftLargeint}});
    for (const qint64 saida : carga > 0 ? SaidasDaCargaAlterada : SaidasDaCargaNova)
        pedidos.AppendRow({1, saida});
    c->Salvar(1, 1, 1, Direitos(u"cdSaidaTipo"_s, {1}), Direitos(u"cdEnderecoSetor"_s, {setor}),
              Direitos(u"cdCliente"_s, {cliente}), pedidos, h);
    return u"carga\t"_s + (carga > 0 ? u"alterada"_s : u"nova"_s) + u'\t' + QString::number(c->Codigo());
}

// The lot the dispatch step sends out: the first one but the waiting area's.
int LoteDoDespacho(TPrograma& programa)
{
    return programa.Inteiro(u"SELECT MIN(CdLote) FROM tbLote WHERE CdLote <> :l"_s, {LoteDaEspera});
}

// The dispatch step's set-up, in one transaction: a fresh order of one volume already loaded
// (8) whose lot line takes QtdDespacho units from the expedition area (put there with it), and
// a load at 5 holding it. Made only when no such load waits. Returns the load.
int PrepararDespacho(TPrograma& programa, int cliente, int lote)
{
    int carga = programa.Inteiro(
        u"SELECT COALESCE(MIN(c.cdCarga), 0) FROM tbCarga c JOIN tbSaida s ON s.cdCarga = c.cdCarga WHERE "
        u"s.nrDocumento = :d AND c.cdCargaStatus = :st"_s,
        {DocumentoDespacho, CargaCarregada});
    if (carga > 0)
        return carga;
    TTransacao transacao(programa.Conexao());
    const auto executar = [&](const QString& sql, const QVariantList& valores) {
        return TQuery(programa.Conexao(), sql).Executar(valores);
    };
    carga = programa.Inteiro(u"SELECT COALESCE(MAX(cdCarga), 0) + 1 FROM tbCarga"_s);
    const qint64 saida = programa.Valor(u"SELECT COALESCE(MAX(cdSaida), 0) + 1 FROM tbSaida"_s).toLongLong();
    const qint64 volume =
        programa.Valor(u"SELECT COALESCE(MAX(cdVolume), 0) + 1 FROM tbSaidaVolume"_s).toLongLong();
    executar(u"INSERT INTO tbCarga (cdCarga, cdCargaStatus, cdRota, cdMotorista, cdCaminhao, dtInicial, "
             u"dtFinal) VALUES (:c, :st, 1, 1, 1, :i, :f)"_s,
             {carga, CargaCarregada, QDate::currentDate().addDays(-1).startOfDay(),
              QDate::currentDate().startOfDay()});
    executar(u"INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, "
             u"cdCarga) VALUES (:s, :d, :n, 1, :st, :cl, :c)"_s,
             {saida, QDateTime::currentDateTime(), DocumentoDespacho, CodigoDe(StatusSaida::EmExpedicao),
              cliente, carga});
    executar(u"INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus) "
             u"VALUES (:v, :s, 1, 0, :st)"_s,
             {volume, saida, CodigoDe(StatusVolume::Carregado)});
    executar(u"INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, "
             u"qtAtendida) VALUES (:v, :l, :t, NULL, :q, :q2)"_s,
             {volume, lote, CodigoDe(TipoEstoque::Expedicao), QtdDespacho, QtdDespacho});
    if (executar(u"UPDATE tbEstoqueExpedicao SET qtLote = qtLote + :q WHERE cdLote = :l"_s,
                 {QtdDespacho, lote}) == 0)
        executar(u"INSERT INTO tbEstoqueExpedicao (cdLote, qtLote) VALUES (:l, :q)"_s, {lote, QtdDespacho});
    transacao.Commit();
    return carga;
}

// The dispatch of the waiting loaded load, then the set-up of the next one, before the
// acknowledgement: the kill that follows an acknowledgement finds the dispatch's own work
// next. A kill between the two leaves the dispatch done and unacknowledged, and the next run
// makes the set-up. Returns the acknowledgement: "despacho", the load.
QString PassoDoDespacho(TPrograma& programa, int cliente, int lote)
{
    const int carga = PrepararDespacho(programa, cliente, lote);
    auto c = TCarga::PegarCarga(carga);
    THistorico h = HistoricoDeTeste(FuncaoCarga);
    c->RegistrarSaida(h);
    PrepararDespacho(programa, cliente, lote);
    return u"despacho\t"_s + QString::number(carga);
}

// The worker's loop. Arguments: program folder, kill cycle. Each acknowledgement is one line
// of the file "confirmacoes.txt" of the folder, written and flushed after the operation
// returned, and a line "ok" on standard output for the test to count; on PostgreSQL the first
// line of each run names the server process of its connection.
const bool MorteRegistrado = RegistrarTrabalho(u"morte"_s, [](const QStringList& a) {
    TPrograma programa(a.at(0));
    if (!programa.Conectado())
        throw Exception(programa.Principal->ErroConexao());
    const QString ciclo = a.at(1);
    QFile confirmacoes(a.at(0) + u"confirmacoes.txt"_s);
    if (!confirmacoes.open(QIODevice::WriteOnly | QIODevice::Append))
        throw Exception(u"Não foi possível abrir "_s + confirmacoes.fileName());
    const auto confirmar = [&](const QString& linha) {
        confirmacoes.write((linha + u'\n').toUtf8());
        if (!confirmacoes.flush())
            throw Exception(u"Não foi possível gravar "_s + confirmacoes.fileName());
        std::cout << "ok" << std::endl;
    };
    if (programa.Conexao().Backend() == TBackend::PostgreSQL)
        confirmar(u"pid\t"_s + programa.Valor(u"SELECT pg_backend_pid()"_s).toString());
    const int setor = programa.Inteiro(u"SELECT MIN(CdEnderecoSetor) FROM TbEnderecoSetor"_s);
    const int cliente =
        programa.Inteiro(u"SELECT cdCliente FROM tbSaida WHERE cdSaida = :p"_s, {SaidaDaCarga});
    // Each run starts with the load's step, so that every kill cycle that sees an
    // acknowledgement moves the load on one step: over the kills it goes through all three
    // whatever the machine's speed. Bounded, should the kill never come: the test fails on a
    // worker that ends by itself.
    const int loteDoDespacho = LoteDoDespacho(programa);
    PrepararDespacho(programa, cliente, loteDoDespacho);
    int movimentacoes = 0;
    for (int n = 4; n < 100004; ++n) {
        const QString marca = PrefixoMarca + ciclo + u'-' + QString::number(n);
        switch (n % 6) {
        case 0: {
            TTransportadora t;
            t.setNome(marca);
            t.setStatus(std::make_unique<TTransportadoraStatus>(1, u"Ativa"_s));
            THistorico h = HistoricoDeTeste(FuncaoTransportadora);
            t.Salvar(h);
            confirmar(u"transportadora\t"_s + QString::number(t.Codigo()) + u'\t' + marca);
            break;
        }
        case 1: {
            // In and out by turns, each run starting with an entry and putting in more than it
            // takes: the lot's stock never runs short.
            const bool entrada = movimentacoes++ % 2 == 0;
            TMovimentacao m;
            m.Tipo().setCodigo(entrada ? CodigoDe(TipoMovimentacao::Entrada)
                                       : CodigoDe(TipoMovimentacao::Saida));
            m.setCodigoLote(LoteDaEspera);
            m.setCodigoUsuario(1);
            m.EstoqueOrigem().setCodigo(entrada ? 0 : 1);
            m.EstoqueDestino().setCodigo(entrada ? 1 : 0);
            m.setOrigem(entrada ? marca : u"Área de Espera"_s);
            m.setDestino(entrada ? u"Área de Espera"_s : marca);
            m.setQtdMovimentada(entrada ? QtdEntrada : QtdSaida);
            m.Salvar();
            confirmar(u"movimentacao\t"_s + marca);
            break;
        }
        case 2: {
            const auto volume = TSaidaVolume::PegarVolume(QString::number(VolumeAlternado));
            const int novo = volume->CodigoStatus() == 2 ? 3 : 2;
            THistorico h = HistoricoDeTeste(FuncaoVolume);
            volume->AlterarStatus(novo, h);
            confirmar(u"volume\t"_s + QString::number(VolumeAlternado) + u'\t' + QString::number(novo));
            break;
        }
        case 3: {
            // Printed: its lots reserved and its separation started, in one transaction; started:
            // printed again for the next round.
            const auto volume = TSaidaVolume::PegarVolume(QString::number(VolumeProcessado));
            THistorico h = HistoricoDeTeste(FuncaoVolume);
            if (volume->CodigoStatus() == 2)
                volume->RegistrarInicializado(h, true, false);
            else
                volume->RegistrarImpresso(h);
            confirmar(u"volume\t"_s + QString::number(VolumeProcessado) + u'\t' +
                      QString::number(volume->CodigoStatus()));
            break;
        }
        case 5:
            confirmar(PassoDoDespacho(programa, cliente, loteDoDespacho));
            break;
        default:
            confirmar(PassoDaCarga(programa, setor, cliente));
            break;
        }
    }
    return 0;
});

// What the workers acknowledged over all kills.
struct TConfirmadas
{
    QHash<QString, qint64> Transportadoras;   // mark -> code
    QStringList Movimentacoes;                // marks
    QHash<qint64, QList<int>> Volumes;        // new statuses of each volume, in order
    QList<std::pair<QString, qint64>> Cargas; // steps of the load with its code, in order
    QList<qint64> Processos;                  // PostgreSQL server processes, one per run
    QList<qint64> Despachos;                  // dispatched loads
};

TConfirmadas LerConfirmadas(const QString& arquivo)
{
    TConfirmadas c;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return c;
    const QByteArray texto = f.readAll();
    // A last line without its line end was not acknowledged whole: it does not count.
    QList<QByteArray> linhas = texto.split('\n');
    linhas.removeLast();
    for (const QByteArray& l : std::as_const(linhas)) {
        const QStringList campos = QString::fromUtf8(l).split(u'\t');
        const QString& tipo = campos.at(0);
        if (tipo == u"transportadora"_s && campos.size() == 3)
            c.Transportadoras.insert(campos.at(2), campos.at(1).toLongLong());
        else if (tipo == u"movimentacao"_s && campos.size() == 2)
            c.Movimentacoes.append(campos.at(1));
        else if (tipo == u"volume"_s && campos.size() == 3)
            c.Volumes[campos.at(1).toLongLong()].append(campos.at(2).toInt());
        else if (tipo == u"carga"_s && campos.size() == 3)
            c.Cargas.append({campos.at(1), campos.at(2).toLongLong()});
        else if (tipo == u"despacho"_s && campos.size() == 2)
            c.Despachos.append(campos.at(1).toLongLong());
        else if (tipo == u"pid"_s && campos.size() == 2)
            c.Processos.append(campos.at(1).toLongLong());
        else
            ADD_FAILURE() << "linha de confirmação desconhecida: " << l.toStdString();
    }
    return c;
}

// The rows of the demo database the checks compare with.
struct TInicio
{
    qint64 UltimaTransportadora = 0;
    qint64 UltimaCarga = 0;
    int EstoqueDaEspera = 0;
    // The dispatch step's lot in the expedition area.
    int EstoqueDaExpedicao = 0;
    // Per volume of the loop.
    QHash<qint64, int> StatusDoVolume;
    QHash<qint64, int> HistoricosDoVolume;
    QHash<qint64, int> AuditoriasDoVolume;
    // Every reservation but the processed volume's.
    QString Reservas;
    // The units the processed volume asks for.
    int PedidoProcessado = 0;
};

class Morte : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FPasta.isValid());
        ASSERT_TRUE(QDir(FPasta.path()).mkpath(u"tmp"_s));
        try {
            TConexao c = FBanco.Abrir();
            TEsquema::Atualizar(c);
            ASSERT_GT(TEsquema::CarregarDemo(c), 0);
            c.Close();
        } catch (const Exception& e) {
            FAIL() << e.Message().toStdString();
        }
        const TParametrosConexao& p = FBanco.Parametros();
        const QString udl =
            p.Backend == TBackend::SQLite
                ? TdmPrincipal::TextoDataLink(u"SQLite"_s, p.Servidor)
                : TdmPrincipal::TextoDataLink(u"PostgreSQL"_s, p.Servidor, p.Banco, p.Usuario, p.Senha);
        ASSERT_TRUE(TIniFile::Gravar(Pasta() + u"cntPrincipal.udl"_s, udl, TIniFile::TCodificacao::Utf16LE));
        TPrograma programa(Pasta());
        ASSERT_TRUE(programa.Conectado()) << programa.Principal->ErroConexao().toStdString();
        FInicio.UltimaTransportadora =
            programa.Valor(u"SELECT MAX(cdTransportadora) FROM tbTransportadora"_s).toLongLong();
        FInicio.UltimaCarga = programa.Valor(u"SELECT MAX(cdCarga) FROM tbCarga"_s).toLongLong();
        FInicio.EstoqueDaEspera = EstoqueDaEspera(programa);
        FInicio.EstoqueDaExpedicao = EstoqueDaExpedicao(programa);
        ASSERT_GT(LoteDoDespacho(programa), 0);
        for (const qint64 volume : {VolumeAlternado, VolumeProcessado}) {
            FInicio.StatusDoVolume[volume] = StatusDoVolume(programa, volume);
            FInicio.HistoricosDoVolume[volume] = HistoricosDoVolume(programa, volume);
            FInicio.AuditoriasDoVolume[volume] = AuditoriasDoVolume(programa, volume);
            ASSERT_EQ(FInicio.StatusDoVolume[volume], CodigoDe(StatusVolume::Impresso)) << volume;
        }
        FInicio.Reservas = Reservas(programa);
        FInicio.PedidoProcessado = programa.Inteiro(
            u"SELECT SUM(qtSolicitada) FROM tbSaidaVolumeProduto WHERE cdVolume = :v"_s, {VolumeProcessado});
        ASSERT_GT(FInicio.EstoqueDaEspera, 0);
        ASSERT_FALSE(FInicio.Reservas.isEmpty());
        ASSERT_GT(FInicio.PedidoProcessado, 0);
        // Its lot rows and reservations are what a reservation of it gives.
        ASSERT_EQ(ReservadoDoVolume(programa, VolumeProcessado), FInicio.PedidoProcessado);
        for (const qint64 saida : SaidasDaCargaNova + SaidasDaCargaAlterada)
            ASSERT_EQ(programa.Inteiro(
                          u"SELECT COUNT(*) FROM tbSaida WHERE cdSaida = :p AND cdCarga IS NULL"_s, {saida}),
                      1)
                << saida;
    }

    QString Pasta() const { return FPasta.path() + u'/'; }

    static int EstoqueDaEspera(TPrograma& p)
    {
        return p.Inteiro(u"SELECT COALESCE(SUM(qtLote), 0) FROM tbEstoqueEspera WHERE cdLote = :p"_s,
                         {LoteDaEspera});
    }
    static int EstoqueDaExpedicao(TPrograma& p)
    {
        return p.Inteiro(u"SELECT COALESCE(SUM(qtLote), 0) FROM tbEstoqueExpedicao WHERE cdLote = :l"_s,
                         {LoteDoDespacho(p)});
    }
    static int StatusDoVolume(TPrograma& p, qint64 volume)
    {
        return p.Inteiro(u"SELECT cdVolumeStatus FROM tbSaidaVolume WHERE cdVolume = :p"_s, {volume});
    }
    static int HistoricosDoVolume(TPrograma& p, qint64 volume)
    {
        return p.Inteiro(u"SELECT COUNT(*) FROM tbSaidaVolumeHistorico WHERE cdVolume = :p"_s, {volume});
    }
    static int AuditoriasDoVolume(TPrograma& p, qint64 volume)
    {
        return p.Inteiro(u"SELECT COUNT(*) FROM tbHistorico WHERE cdFuncao = :f AND cdRegistro = :r"_s,
                         {FuncaoVolume, volume});
    }
    static int ReservadoDoVolume(TPrograma& p, qint64 volume)
    {
        return p.Inteiro(
            u"SELECT COALESCE(SUM(qtReservada), 0) FROM tbEstoqueReserva WHERE cdReservaMotivo = %1 "
            u"AND cdRegistro = :v"_s.arg(CodigoDe(MotivoReserva::VolumeSaida)),
            {volume});
    }
    // Every reservation but the processed volume's outbound ones, one line each, in a fixed
    // order.
    static QString Reservas(TPrograma& p)
    {
        TQuery q(p.Conexao(),
                 u"SELECT cdEstoqueTipo, COALESCE(cdEndereco, 0) AS cdEndereco, cdLote, qtReservada, "
                 u"cdReservaMotivo, cdRegistro FROM tbEstoqueReserva WHERE NOT (cdReservaMotivo = %1 AND "
                 u"cdRegistro = :v) ORDER BY cdReservaMotivo, "
                 u"cdRegistro, cdLote, cdEstoqueTipo, cdEndereco, qtReservada"_s.arg(
                     CodigoDe(MotivoReserva::VolumeSaida)));
        const TDataPacket l = q.Listar({VolumeProcessado});
        QStringList linhas;
        for (int i = 0; i < l.RecordCount(); ++i) {
            QStringList campos;
            for (const QString& c : {u"cdEstoqueTipo"_s, u"cdEndereco"_s, u"cdLote"_s, u"qtReservada"_s,
                                     u"cdReservaMotivo"_s, u"cdRegistro"_s})
                campos << l.Value(i, c).toString();
            linhas << campos.join(u' ');
        }
        return linhas.join(u'\n');
    }

    // Starts a worker, lets it acknowledge a drawn number of operations, waits a drawn moment
    // more and kills it.
    void MatarNoMeio(int ciclo, std::mt19937& sorteio)
    {
        const int confirmacoes = std::uniform_int_distribution<int>(1, 10)(sorteio);
        const int demoraMs = std::uniform_int_distribution<int>(0, 25)(sorteio);
        auto p = IniciarTrabalhador(u"morte"_s, {Pasta(), QString::number(ciclo)}, Pasta() + u"tmp"_s);
        const QDeadlineTimer prazo(120000);
        int vistas = 0;
        while (vistas < confirmacoes && p->state() != QProcess::NotRunning && !prazo.hasExpired()) {
            if (!p->canReadLine())
                p->waitForReadyRead(static_cast<int>(qMin<qint64>(prazo.remainingTime(), 1000)));
            while (p->canReadLine()) {
                p->readLine();
                ++vistas;
            }
        }
        ASSERT_EQ(p->state(), QProcess::Running)
            << "ciclo " << ciclo
            << ": o trabalhador terminou sozinho: " << p->readAllStandardError().toStdString();
        ASSERT_GE(vistas, confirmacoes) << "ciclo " << ciclo << ": sem confirmações no tempo";
        // A worker that ends by itself in the meantime is a failure too.
        ASSERT_FALSE(p->waitForFinished(demoraMs))
            << "ciclo " << ciclo << ": " << p->readAllStandardError().toStdString();
        p->kill();
        ASSERT_TRUE(p->waitForFinished(10000));
        EXPECT_EQ(p->exitStatus(), QProcess::CrashExit);
    }

    // On PostgreSQL: the server lets go of the dead workers' sessions in a bounded time, and no
    // session of the database is left inside a transaction.
    static void ConferirSessoes(TPrograma& p, const QList<qint64>& processos)
    {
        for (const qint64 pid : processos) {
            const QDeadlineTimer prazo(30000);
            int vivos = 0;
            while ((vivos = p.Inteiro(u"SELECT COUNT(*) FROM pg_stat_activity WHERE pid = :p"_s, {pid})) >
                       0 &&
                   !prazo.hasExpired())
                QThread::msleep(20);
            EXPECT_EQ(vivos, 0) << "a sessão " << pid << " do trabalhador morto continua no servidor";
        }
        EXPECT_EQ(p.Inteiro(u"SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database() AND "
                            u"pid <> pg_backend_pid() AND backend_type = 'client backend' AND (state LIKE "
                            u"'idle in transaction%' OR xact_start IS "
                            u"NOT NULL)"_s),
                  0);
    }

    // The settings the program opens the embedded database with.
    static void ConferirConfiguracaoSqlite(TPrograma& p)
    {
        EXPECT_EQ(p.Valor(u"PRAGMA journal_mode"_s).toString().toLower(), u"wal"_s);
        EXPECT_EQ(p.Inteiro(u"PRAGMA synchronous"_s), 2) << "synchronous FULL";
        EXPECT_EQ(p.Inteiro(u"PRAGMA foreign_keys"_s), 1);
        EXPECT_GE(p.Inteiro(u"PRAGMA busy_timeout"_s), 5000);
        EXPECT_EQ(p.Valor(u"PRAGMA integrity_check"_s).toString(), u"ok"_s);
    }

    // After the kill of cycle `ciclo` (0-based): each kill leaves at most one operation that
    // committed without its acknowledgement.
    void Conferir(int ciclo)
    {
        SCOPED_TRACE("depois da morte " + std::to_string(ciclo + 1));
        const int mortes = ciclo + 1;
        TPrograma p(Pasta());
        ASSERT_TRUE(p.Conectado()) << p.Principal->ErroConexao().toStdString();
        EXPECT_EQ(TEsquema::VersaoDoBanco(p.Conexao()), TEsquema::UltimaRevisao());
        const TConfirmadas c = LerConfirmadas(Pasta() + u"confirmacoes.txt"_s);
        if (p.Conexao().Backend() == TBackend::SQLite)
            ConferirConfiguracaoSqlite(p);
        else
            ConferirSessoes(p, c.Processos);

        // Carriers: each acknowledged one under its code; each new one with exactly one audit
        // row, and no audit row without its carrier.
        for (auto i = c.Transportadoras.cbegin(); i != c.Transportadoras.cend(); ++i)
            EXPECT_EQ(p.Valor(u"SELECT nmTransportadora FROM tbTransportadora WHERE cdTransportadora = :p"_s,
                              {i.value()})
                          .toString(),
                      i.key());
        const int novas = p.Inteiro(u"SELECT COUNT(*) FROM tbTransportadora WHERE cdTransportadora > :p"_s,
                                    {FInicio.UltimaTransportadora});
        EXPECT_GE(novas, c.Transportadoras.size());
        EXPECT_LE(novas, c.Transportadoras.size() + mortes);
        EXPECT_EQ(
            p.Inteiro(u"SELECT COUNT(*) FROM tbTransportadora t WHERE t.cdTransportadora > :p AND (SELECT "
                      u"COUNT(*) FROM tbHistorico h WHERE h.cdFuncao = :f AND h.cdRegistro = "
                      u"t.cdTransportadora) <> 1"_s,
                      {FInicio.UltimaTransportadora, FuncaoTransportadora}),
            0);
        EXPECT_EQ(
            p.Inteiro(u"SELECT COUNT(*) FROM tbHistorico h WHERE h.cdFuncao = :f AND h.cdRegistro > :p AND "
                      u"NOT EXISTS (SELECT 1 FROM tbTransportadora t WHERE t.cdTransportadora = "
                      u"h.cdRegistro)"_s,
                      {FuncaoTransportadora, FInicio.UltimaTransportadora}),
            0);

        // Movements: each acknowledged one logged once; the lot's waiting stock is the start
        // plus the logged movements, signed.
        for (const QString& marca : c.Movimentacoes)
            EXPECT_EQ(p.Inteiro(u"SELECT COUNT(*) FROM tbMovimentacao WHERE Origem = :p OR Destino = :p"_s,
                                {marca, marca}),
                      1)
                << marca.toStdString();
        const int entradas =
            p.Inteiro(u"SELECT COALESCE(SUM(qtMovimentada), 0) FROM tbMovimentacao WHERE "
                      u"cdLote = :l AND cdMovimentacaoTipo = %1 AND Origem LIKE 'MORTE %'"_s.arg(
                          CodigoDe(TipoMovimentacao::Entrada)),
                      {LoteDaEspera});
        const int saidas =
            p.Inteiro(u"SELECT COALESCE(SUM(qtMovimentada), 0) FROM tbMovimentacao WHERE "
                      u"cdLote = :l AND cdMovimentacaoTipo = %1 AND Destino LIKE 'MORTE %'"_s.arg(
                          CodigoDe(TipoMovimentacao::Saida)),
                      {LoteDaEspera});
        EXPECT_EQ(EstoqueDaEspera(p), FInicio.EstoqueDaEspera + entradas - saidas);
        const int movimentos =
            p.Inteiro(u"SELECT COUNT(*) FROM tbMovimentacao WHERE Origem LIKE 'MORTE %' OR "
                      u"Destino LIKE 'MORTE %'"_s);
        EXPECT_GE(movimentos, c.Movimentacoes.size());
        EXPECT_LE(movimentos, c.Movimentacoes.size() + mortes);

        // Each volume: the status its audit rows lead to, named by the last of them, with the
        // user's status-history row. Both go between printed (2) and in separation (3), one
        // audit row per change.
        for (const qint64 volume : {VolumeAlternado, VolumeProcessado}) {
            SCOPED_TRACE("volume " + std::to_string(volume));
            const QList<int> confirmadas = c.Volumes.value(volume);
            const int mudancas = AuditoriasDoVolume(p, volume) - FInicio.AuditoriasDoVolume.value(volume);
            if (mudancas > 0) {
                EXPECT_EQ(
                    p.Valor(u"SELECT h.Observacao FROM tbHistorico h WHERE h.cdHistorico = (SELECT "
                            u"MAX(cdHistorico) FROM tbHistorico WHERE cdFuncao = :f AND cdRegistro = :v)"_s,
                            {FuncaoVolume, volume})
                        .toString(),
                    p.Valor(u"SELECT s.nmVolumeStatus FROM tbSaidaVolume v JOIN tbSaidaVolumeStatus s ON "
                            u"s.cdVolumeStatus = v.cdVolumeStatus WHERE v.cdVolume = :v"_s,
                            {volume})
                        .toString());
            }
            EXPECT_GE(HistoricosDoVolume(p, volume), FInicio.HistoricosDoVolume.value(volume));
            EXPECT_EQ(p.Inteiro(u"SELECT COUNT(*) FROM tbSaidaVolumeHistorico h JOIN tbSaidaVolume v ON "
                                u"v.cdVolume = h.cdVolume AND v.cdVolumeStatus = h.cdVolumeStatus WHERE "
                                u"h.cdVolume = :v"_s,
                                {volume}),
                      1);
            EXPECT_GE(mudancas, confirmadas.size());
            EXPECT_LE(mudancas, confirmadas.size() + mortes);
            const int status = StatusDoVolume(p, volume);
            EXPECT_EQ(status, mudancas % 2 == 0 ? FInicio.StatusDoVolume.value(volume) : 3);
            if (mudancas == confirmadas.size() && !confirmadas.isEmpty()) {
                EXPECT_EQ(status, confirmadas.last());
            }
            // The volume's lot rows and its outbound reservations are the same, row for row.
            EXPECT_EQ(
                p.Inteiro(
                    u"SELECT COUNT(*) FROM tbSaidaVolumeLote l WHERE l.cdVolume = :v AND "
                    u"l.qtSolicitada <> (SELECT COALESCE(SUM(r.qtReservada), 0) FROM tbEstoqueReserva r "
                    u"WHERE r.cdReservaMotivo = %1 AND r.cdRegistro = l.cdVolume AND r.cdLote = l.cdLote "
                    u"AND r.cdEstoqueTipo = l.cdEstoqueTipo AND COALESCE(r.cdEndereco, 0) = "
                    u"COALESCE(l.cdEndereco, 0))"_s.arg(CodigoDe(MotivoReserva::VolumeSaida)),
                    {volume}),
                0);
            EXPECT_EQ(
                p.Inteiro(u"SELECT COUNT(*) FROM tbEstoqueReserva r WHERE r.cdReservaMotivo = %1 AND "
                          u"r.cdRegistro = :v AND NOT EXISTS (SELECT 1 FROM tbSaidaVolumeLote l WHERE "
                          u"l.cdVolume = r.cdRegistro AND l.cdLote = r.cdLote AND l.cdEstoqueTipo = "
                          u"r.cdEstoqueTipo AND COALESCE(l.cdEndereco, 0) = COALESCE(r.cdEndereco, 0))"_s.arg(
                              CodigoDe(MotivoReserva::VolumeSaida)),
                          {volume}),
                0);
        }
        // The processed volume holds what it asks for, whichever run was cut: never nothing, never
        // twice.
        EXPECT_EQ(ReservadoDoVolume(p, VolumeProcessado), FInicio.PedidoProcessado);
        EXPECT_EQ(
            p.Inteiro(u"SELECT COALESCE(SUM(qtSolicitada), 0) FROM tbSaidaVolumeLote WHERE cdVolume = :v"_s,
                      {VolumeProcessado}),
            FInicio.PedidoProcessado);
        // Both orders the loop touches keep the status their volumes give them.
        for (const qint64 saida : {SaidaDoVolume, SaidaDaCarga}) {
            TQuery q(p.Conexao(),
                     u"SELECT MIN(v.cdVolumeStatus) AS Menor, MAX(v.cdVolumeStatus) AS Maior, "
                     u"SUM(CASE WHEN v.cdVolumeStatus IN (%1, %2) THEN 1 ELSE 0 END) AS Reconferencia, "
                     u"s.cdSaidaTipo, s.cdSaidaStatus FROM tbSaidaVolume v JOIN tbSaida s ON s.cdSaida = "
                     u"v.cdSaida WHERE v.cdSaida = :p GROUP BY s.cdSaidaTipo, s.cdSaidaStatus"_s
                         .arg(CodigoDe(StatusVolume::EmReconferencia))
                         .arg(CodigoDe(StatusVolume::Reconferido)));
            const TDataPacket s = q.Listar({saida});
            ASSERT_EQ(s.RecordCount(), 1) << saida;
            EXPECT_EQ(s.AsInteger(0, u"cdSaidaStatus"_s),
                      TSaida::StatusPelosVolumes(s.AsInteger(0, u"Menor"_s), s.AsInteger(0, u"Maior"_s),
                                                 s.AsInteger(0, u"cdSaidaTipo"_s),
                                                 s.AsInteger(0, u"Reconferencia"_s) > 0))
                << saida;
        }

        // Reservations: only the processed volume's are replaced by the loop.
        EXPECT_EQ(Reservas(p).toStdString(), FInicio.Reservas.toStdString());

        ConferirCargas(p, c, mortes);
        ConferirDespachos(p, c, mortes);
    }

    // The dispatch step's loads: each dispatched whole (load at 6 with its time and one audit
    // row, its volume at 9 with its history row, its order's status from its volume, its lot's
    // units gone out of the expedition area in one movement) or not at all (load at 5, volume
    // at 8, nothing moved). At most one waits, made by a run killed before its dispatch; every
    // acknowledged one is dispatched, and each kill adds at most one unacknowledged dispatch.
    void ConferirDespachos(TPrograma& p, const TConfirmadas& c, int mortes)
    {
        const int lote = LoteDoDespacho(p);
        const TDataPacket cargas =
            TQuery(p.Conexao(),
                   u"SELECT c.cdCarga, c.cdCargaStatus, c.dtExpedicao, s.cdSaida, s.cdSaidaStatus "
                   u"FROM tbCarga c JOIN tbSaida s ON s.cdCarga = c.cdCarga WHERE s.nrDocumento "
                   u"= :d ORDER BY c.cdCarga"_s)
                .Listar({DocumentoDespacho});
        QList<qint64> despachadas;
        int pendentes = 0;
        for (int i = 0; i < cargas.RecordCount(); ++i) {
            const qint64 carga = cargas.AsLargeInt(i, u"cdCarga"_s);
            const qint64 saida = cargas.AsLargeInt(i, u"cdSaida"_s);
            SCOPED_TRACE("carga despachada " + std::to_string(carga));
            const int status = cargas.AsInteger(i, u"cdCargaStatus"_s);
            const int volume =
                p.Inteiro(u"SELECT cdVolumeStatus FROM tbSaidaVolume WHERE cdSaida = :s"_s, {saida});
            const int movido = p.Inteiro(
                u"SELECT COALESCE(SUM(qtMovimentada), 0) FROM tbMovimentacao WHERE cdLote = :l AND "
                u"cdMovimentacaoTipo = :t AND Destino = :d"_s,
                {lote, CodigoDe(TipoMovimentacao::Saida), QString(u"Saída n.: "_s + QString::number(saida))});
            const int emTransito =
                p.Inteiro(u"SELECT COUNT(*) FROM tbHistorico WHERE cdFuncao = :f AND cdRegistro = :c AND "
                          u"Observacao = :n"_s,
                          {FuncaoCarga, carga, NotaDoDespacho});
            if (status == CargaEmTransito) {
                despachadas << carga;
                EXPECT_FALSE(cargas.IsNull(i, u"dtExpedicao"_s));
                EXPECT_EQ(volume, CodigoDe(StatusVolume::EmTransito));
                EXPECT_EQ(
                    p.Inteiro(u"SELECT COUNT(*) FROM tbSaidaVolumeHistorico h JOIN tbSaidaVolume v ON "
                              u"v.cdVolume = h.cdVolume WHERE v.cdSaida = :s AND h.cdVolumeStatus = :st"_s,
                              {saida, CodigoDe(StatusVolume::EmTransito)}),
                    1);
                EXPECT_EQ(cargas.AsInteger(i, u"cdSaidaStatus"_s),
                          TSaida::StatusPelosVolumes(volume, volume, 1, false));
                EXPECT_EQ(movido, QtdDespacho);
                EXPECT_EQ(emTransito, 1);
            } else {
                ++pendentes;
                EXPECT_EQ(status, CargaCarregada);
                EXPECT_TRUE(cargas.IsNull(i, u"dtExpedicao"_s));
                EXPECT_EQ(volume, CodigoDe(StatusVolume::Carregado));
                EXPECT_EQ(movido, 0);
                EXPECT_EQ(emTransito, 0);
            }
        }
        EXPECT_LE(pendentes, 1);
        // No departure note without its dispatched load.
        EXPECT_EQ(p.Inteiro(u"SELECT COUNT(*) FROM tbHistorico WHERE cdFuncao = :f AND cdRegistro > :p AND "
                            u"Observacao = :n"_s,
                            {FuncaoCarga, FInicio.UltimaCarga, NotaDoDespacho}),
                  despachadas.size());
        for (const qint64 carga : c.Despachos)
            EXPECT_TRUE(despachadas.contains(carga)) << "despacho confirmado ausente: carga " << carga;
        EXPECT_GE(despachadas.size(), c.Despachos.size());
        EXPECT_LE(despachadas.size(), c.Despachos.size() + mortes);
        // What the set-ups put in the expedition area, less what the dispatches took out.
        EXPECT_EQ(EstoqueDaExpedicao(p), FInicio.EstoqueDaExpedicao + pendentes * QtdDespacho);
    }

    // The loop's load: at most one, whole (its type, sector and client rows, its orders one of
    // the two sets) or absent (its orders on no load and no rows of it left), as its audit rows
    // tell: built once more than deleted while it exists. Each kill leaves at most one step
    // committed without its acknowledgement.
    void ConferirCargas(TPrograma& p, const TConfirmadas& c, int mortes)
    {
        const auto auditorias = [&](const QString& nota) {
            return p.Inteiro(u"SELECT COUNT(*) FROM tbHistorico WHERE cdFuncao = :f AND cdRegistro > :p AND "
                             u"Observacao = :n"_s,
                             {FuncaoCarga, FInicio.UltimaCarga, nota});
        };
        const QHash<QString, QString> notas{{u"nova"_s, u"Cadastro de nova Carga"_s},
                                            {u"alterada"_s, u"Alteração do Cadastro da Carga"_s},
                                            {u"excluida"_s, u"Exclusão do Cadastro da Carga"_s}};
        int passos = 0;
        for (auto n = notas.cbegin(); n != notas.cend(); ++n) {
            const int confirmados =
                static_cast<int>(std::count_if(c.Cargas.cbegin(), c.Cargas.cend(),
                                               [&](const auto& passo) { return passo.first == n.key(); }));
            const int feitos = auditorias(n.value());
            EXPECT_GE(feitos, confirmados) << n.key().toStdString();
            EXPECT_LE(feitos, confirmados + mortes) << n.key().toStdString();
            passos += feitos;
        }
        // The dispatch step's loads write only their departure's note (counted by its check); a
        // load code freed by the loop's delete may come back as one of them.
        EXPECT_EQ(p.Inteiro(u"SELECT COUNT(*) FROM tbHistorico WHERE cdFuncao = :f AND cdRegistro > :p AND "
                            u"Observacao <> :n"_s,
                            {FuncaoCarga, FInicio.UltimaCarga, NotaDoDespacho}),
                  passos);
        const int cargas = p.Inteiro(
            u"SELECT COUNT(*) FROM tbCarga WHERE cdCarga > :p AND cdCarga NOT IN "_s + CargasDoDespacho,
            {FInicio.UltimaCarga});
        ASSERT_LE(cargas, 1);
        EXPECT_EQ(cargas, auditorias(notas.value(u"nova"_s)) - auditorias(notas.value(u"excluida"_s)));
        QList<qint64> todas = SaidasDaCargaNova + SaidasDaCargaAlterada;
        std::sort(todas.begin(), todas.end());
        todas.erase(std::unique(todas.begin(), todas.end()), todas.end());
        // The orders of the loop's load, in order; each of them on that load or on none.
        QList<qint64> naCarga;
        for (const qint64 saida : std::as_const(todas)) {
            const qint64 carga =
                p.Valor(u"SELECT COALESCE(cdCarga, 0) FROM tbSaida WHERE cdSaida = :s"_s, {saida})
                    .toLongLong();
            EXPECT_TRUE(carga == 0 || carga > FInicio.UltimaCarga) << saida;
            if (carga != 0)
                naCarga << saida;
        }
        QString estado = u"excluida"_s;
        if (cargas == 1) {
            const qint64 carga =
                p.Valor(u"SELECT cdCarga FROM tbCarga WHERE cdCarga > :p AND cdCarga NOT IN "_s +
                            CargasDoDespacho,
                        {FInicio.UltimaCarga})
                    .toLongLong();
            EXPECT_EQ(
                p.Inteiro(u"SELECT COUNT(DISTINCT cdCarga) FROM tbSaida WHERE cdCarga > :p AND cdCarga NOT "
                          u"IN "_s +
                              CargasDoDespacho,
                          {FInicio.UltimaCarga}),
                1);
            EXPECT_TRUE(naCarga == SaidasDaCargaNova || naCarga == SaidasDaCargaAlterada)
                << "carga " << carga << " com saídas em parte";
            estado = naCarga == SaidasDaCargaNova ? u"nova"_s : u"alterada"_s;
            for (const QString& tabela : {u"tbCargaSaidaTipo"_s, u"tbCargaSetor"_s, u"tbCargaCliente"_s})
                EXPECT_EQ(p.Inteiro(u"SELECT COUNT(*) FROM "_s + tabela + u" WHERE cdCarga = :c"_s, {carga}),
                          1)
                    << tabela.toStdString();
        } else {
            EXPECT_TRUE(naCarga.isEmpty());
            for (const QString& tabela : {u"tbCargaSaidaTipo"_s, u"tbCargaSetor"_s, u"tbCargaCliente"_s})
                EXPECT_EQ(p.Inteiro(u"SELECT COUNT(*) FROM "_s + tabela + u" WHERE cdCarga > :p"_s,
                                    {FInicio.UltimaCarga}),
                          0)
                    << tabela.toStdString();
        }
        // Every step acknowledged and none more: the load is where the last one left it.
        if (passos == c.Cargas.size() && !c.Cargas.isEmpty()) {
            EXPECT_EQ(estado, c.Cargas.last().first);
        }
    }

    QTemporaryDir FPasta;
    BancoVazio FBanco;
    TInicio FInicio;
};

TEST_F(Morte, KilledMidSaveLeavesEveryAcknowledgedOperationWholeAndNoneInPart)
{
    std::mt19937 sorteio(20260313u);
    const int ciclos = Ciclos();
    for (int ciclo = 0; ciclo < ciclos; ++ciclo) {
        MatarNoMeio(ciclo, sorteio);
        if (HasFatalFailure())
            return;
        Conferir(ciclo);
        if (HasFailure())
            return;
    }
    // The loop went round all six operations.
    const TConfirmadas c = LerConfirmadas(Pasta() + u"confirmacoes.txt"_s);
    TPrograma p(Pasta());
    ASSERT_TRUE(p.Conectado()) << p.Principal->ErroConexao().toStdString();
    EXPECT_FALSE(c.Transportadoras.isEmpty());
    EXPECT_FALSE(c.Movimentacoes.isEmpty());
    EXPECT_FALSE(c.Volumes.value(VolumeAlternado).isEmpty());
    EXPECT_FALSE(c.Volumes.value(VolumeProcessado).isEmpty());
    EXPECT_FALSE(c.Cargas.isEmpty());
    EXPECT_FALSE(c.Despachos.isEmpty());
    // ... and the load went through its three steps: each committed at least once, as its audit
    // rows tell (a step committed just before a kill counts, though never acknowledged).
    for (const QString& nota : {u"Cadastro de nova Carga"_s, u"Alteração do Cadastro da Carga"_s,
                                u"Exclusão do Cadastro da Carga"_s})
        EXPECT_GT(p.Inteiro(u"SELECT COUNT(*) FROM tbHistorico WHERE cdFuncao = :f AND cdRegistro > :p AND "
                            u"Observacao = :n"_s,
                            {FuncaoCarga, FInicio.UltimaCarga, nota}),
                  0)
            << nota.toStdString();
}

} // namespace
