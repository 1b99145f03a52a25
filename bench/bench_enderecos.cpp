// The address lists as the windows show them, over a generated SQLite database of 80,000
// addresses (20,000 of them in one sector, a third of all holding stock): ListarEnderecos
// of every address and ListarEnderecoResumida of the 20,000-address sector, each with the
// display masks applied (the masks read once per list), against the same SQL run bare
// through the driver. The ratio is the list's time over its bare counterpart. Beside them
// the address window's and street window's work: the street's address list, a creation
// list of 10,000 codes and a range save of 1,000 addresses, each against its bare SQL.
#include "db/uEsquema.h"
#include "frame/core/uIniFile.h"
#include "frame/data/uConexao.h"
#include "frame/data/uQuery.h"
#include "frame/uAplicacao.h"
#include "frame/uDmCadastroGeral.h"
#include "frame/uDmHistorico.h"
#include "frame/uDmParametro.h"
#include "frame/uDmPrincipal.h"
#include "masterdata/uDmEndereco.h"
#include "masterdata/uDmRuaPicking.h"
#include "masterdata/uTEndereco.h"
#include "masterdata/uTEnderecoSetor.h"
#include "masterdata/uTRuaPicking.h"
#include "frame/uTHistorico.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
// 80,000 addresses, a quarter in the sector listed; the test run asks for a tenth of that
// (WMS_BENCH_ESCALA=0.1) so that it stays short under the sanitizers.
double escala()
{
    bool ok = false;
    const double e = qEnvironmentVariable("WMS_BENCH_ESCALA").toDouble(&ok);
    return ok && e > 0 && e <= 1 ? e : 1.0;
}
const int Enderecos = static_cast<int>(80000 * escala());
const int DoSetor = Enderecos / 4;

// The statements the two lists run, as the data module writes them for these filters.
const QString SqlListarEnderecos =
    u"SELECT Edr.CdEndereco, Edr.NmEndereco AS nmEndereco, P.cdProduto, P.nmProduto, Edr.Volume, "
    u"T.Mascara, COALESCE(Edr.Status, 0) AS Status, T.NmEnderecoTipo AS nmEnderecoTipo, "
    u"S.NmEnderecoSetor AS nmEnderecoSetor, CASE WHEN EXISTS (SELECT 1 FROM tbEstoqueProducao Ep "
    u"WHERE Ep.cdEndereco = Edr.CdEndereco) THEN 1 ELSE 0 END AS Estoque FROM TbEndereco Edr "
    u"JOIN TbEnderecoTipo T ON T.CdEnderecoTipo = Edr.CdEnderecoTipo "
    u"JOIN TbEnderecoSetor S ON S.CdEnderecoSetor = Edr.CdEnderecoSetor "
    u"LEFT JOIN tbProduto P ON P.cdEndereco = Edr.CdEndereco "
    u"WHERE Edr.NmEndereco BETWEEN '000000000' AND '999999999' AND Edr.CdEnderecoTipo < 3 "
    u"ORDER BY Edr.NmEndereco"_s;
const QString SqlResumida =
    u"SELECT XX.* FROM (SELECT V.cdEndereco AS CdEndereco, V.nmEndereco AS NmEndereco, "
    u"V.cdEnderecoSetor AS CdEnderecoSetor, V.nmEnderecoSetor AS NmEnderecoSetor, "
    u"V.nmEnderecoTipo AS NmEnderecoTipo, CASE WHEN EXISTS (SELECT 1 FROM tbEstoqueProducao Ep "
    u"WHERE Ep.cdEndereco = V.cdEndereco) THEN 1 ELSE 0 END AS Estoque FROM vEndereco V "
    u"WHERE (V.Status = 0 OR V.Status IS NULL) AND V.cdEnderecoSetor = 2) XX ORDER BY XX.NmEndereco"_s;

void executar(const TConexao& c, const QString& sql)
{
    TQuery(c, sql).ExecSQL();
}

// The database, its main data module and the address modules, built once.
class Ambiente
{
public:
    Ambiente()
    {
        TParametrosConexao p;
        p.Backend = TBackend::SQLite;
        p.Servidor = FPasta.filePath(u"wms.db"_s);
        {
            TConexao c = TConexao::Abrir(p, true);
            TEsquema::Atualizar(c);
            c.BeginTrans();
            for (int s = 2; s <= 5; ++s)
                executar(
                    c, u"INSERT INTO Tipo (Cod_Tipo, Descricao, Tipo_Rep) VALUES (%1, 'SETOR %1', 'S')"_s.arg(
                           s));
            // Streets 01-20, buildings 01-20, levels 00-04 (00: picking), positions 001-040:
            // 80,000 codes; the first 20,000 in sector 2, the rest spread over 3 to 5.
            executar(c, u"INSERT INTO Endereco (localizacao, Cod_Tipo, OrdemP, Rua, Nivel, Lado) "
                        u"WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < "_s +
                            QString::number(Enderecos - 1) +
                            u") SELECT printf('%02d%02d%02d%03d', 1 + i / 4000, 1 + (i / 200) % 20, "
                            u"(i / 40) % 5, 1 + i % 40), CASE WHEN i < "_s +
                            QString::number(DoSetor) +
                            u" THEN 2 ELSE 3 + i % 3 END, 1, 0, '00', '00' FROM n"_s);
            // Street 1 holds the addresses of street 01 of the codes.
            executar(c, u"INSERT INTO TbEnderecoRua (CdEnderecoRua, NmEnderecoRua) VALUES (1, 'RUA 01')"_s);
            executar(c, u"UPDATE TbEndereco SET CdEnderecoRua = 1 WHERE NmEndereco LIKE '01%'"_s);
            executar(c, u"UPDATE Endereco SET Rua = 1 WHERE localizacao LIKE '01%'"_s);
            executar(c, u"INSERT INTO tbFabricante (cdFabricante, nmFabricante) VALUES (1, 'FABRICANTE')"_s);
            executar(
                c, u"INSERT INTO tbProduto (cdProduto, nmProduto, cdFabricante) VALUES (1, 'PRODUTO', 1)"_s);
            executar(c, u"INSERT INTO tbLote (CdLote, cdProduto, nmLote) VALUES (1, 1, 'L1')"_s);
            executar(c, u"INSERT INTO tbEstoqueProducao (cdEndereco, cdLote, qtLote) "
                        u"SELECT CdEndereco, 1, 10 FROM TbEndereco WHERE CdEndereco % 3 = 0"_s);
            c.CommitTrans();
            c.Close();
        }
        TIniFile::Gravar(FPasta.filePath(u"cntPrincipal.udl"_s),
                         TdmPrincipal::TextoDataLink(u"SQLite"_s, p.Servidor),
                         TIniFile::TCodificacao::Utf16LE);
        FPrincipal = std::make_unique<TdmPrincipal>(FPasta.path() + u'/');
        FParametro = std::make_unique<TdmParametro>();
        FGeral = std::make_unique<TDmCadastroGeral>();
        FEndereco = std::make_unique<TdmEndereco>();
        FHistorico = std::make_unique<TdmHistorico>();
        FRua = std::make_unique<TdmRuaPicking>();
    }

    TConexao Conexao() const { return TdmPrincipal::Principal(); }

private:
    QTemporaryDir FPasta;
    std::unique_ptr<TdmPrincipal> FPrincipal;
    std::unique_ptr<TdmParametro> FParametro;
    std::unique_ptr<TDmCadastroGeral> FGeral;
    std::unique_ptr<TdmEndereco> FEndereco;
    std::unique_ptr<TdmHistorico> FHistorico;
    std::unique_ptr<TdmRuaPicking> FRua;
};

Ambiente& ambiente()
{
    static Ambiente a;
    return a;
}

// Every value of every row read through the driver, nothing else.
qsizetype lerCru(const QString& sql)
{
    QSqlQuery q(ambiente().Conexao().Banco());
    q.setForwardOnly(true);
    q.exec(sql);
    const int colunas = q.record().count();
    QVariantList valores;
    while (q.next())
        for (int i = 0; i < colunas; ++i)
            valores.append(q.value(i));
    return valores.size();
}

void BM_ListarEnderecos_SqlCrua(benchmark::State& estado)
{
    ambiente();
    for (auto _ : estado)
        benchmark::DoNotOptimize(lerCru(SqlListarEnderecos));
}
BENCHMARK(BM_ListarEnderecos_SqlCrua)->Unit(benchmark::kMillisecond);

void BM_ListarEnderecos_ComMascara(benchmark::State& estado)
{
    ambiente();
    int linhas = 0;
    for (auto _ : estado) {
        TDataPacket lista = TEndereco::ListarEnderecos(u"0"_s, u"999999999"_s, 3, 3, {}, u'T');
        TEndereco::FormatarLista(lista, TEscolhaMascara::DoTipo, TEndereco::MascarasDoSistema(),
                                 u"nmEndereco"_s);
        linhas = lista.RecordCount();
        benchmark::DoNotOptimize(linhas);
    }
    estado.counters["linhas"] = linhas;
}
BENCHMARK(BM_ListarEnderecos_ComMascara)->Unit(benchmark::kMillisecond);

void BM_ListarEnderecoResumida_SqlCrua(benchmark::State& estado)
{
    ambiente();
    for (auto _ : estado)
        benchmark::DoNotOptimize(lerCru(SqlResumida));
}
BENCHMARK(BM_ListarEnderecoResumida_SqlCrua)->Unit(benchmark::kMillisecond);

void BM_ListarEnderecoResumida_ComMascara(benchmark::State& estado)
{
    ambiente();
    TFiltroEnderecoResumido filtro;
    filtro.Setor = 2;
    int linhas = 0;
    for (auto _ : estado) {
        TDataPacket lista = TEndereco::ListarEnderecoResumida(filtro, false);
        TEndereco::FormatarLista(lista, TEscolhaMascara::PeloNomeDoTipo, TEndereco::MascarasDoSistema());
        linhas = lista.RecordCount();
        benchmark::DoNotOptimize(linhas);
    }
    estado.counters["linhas"] = linhas;
}
BENCHMARK(BM_ListarEnderecoResumida_ComMascara)->Unit(benchmark::kMillisecond);
// The addresses of street 1 as the street window lists them (the level rule's masks).
const QString SqlEnderecosDaRua =
    u"SELECT NmEndereco, NmEnderecoRua, NmEnderecoSetor, CdEndereco, CdEnderecoRua FROM vEndereco "
    u"WHERE CdEnderecoRua = 1 ORDER BY NmEnderecoRua DESC, NmEndereco"_s;

void BM_EnderecosDaRua_SqlCrua(benchmark::State& estado)
{
    ambiente();
    for (auto _ : estado)
        benchmark::DoNotOptimize(lerCru(SqlEnderecosDaRua));
}
BENCHMARK(BM_EnderecosDaRua_SqlCrua)->Unit(benchmark::kMillisecond);

void BM_EnderecosDaRua_ComMascara(benchmark::State& estado)
{
    ambiente();
    const TEndereco::TMascaras mascaras = TEndereco::MascarasDoSistema();
    int linhas = 0;
    for (auto _ : estado) {
        TDataPacket lista = TRuaPicking::ListarEndereco(u"1"_s);
        TEndereco::FormatarLista(lista, TEscolhaMascara::PeloNivel, mascaras);
        linhas = lista.RecordCount();
        benchmark::DoNotOptimize(linhas);
    }
    estado.counters["linhas"] = linhas;
}
BENCHMARK(BM_EnderecosDaRua_ComMascara)->Unit(benchmark::kMillisecond);

// A creation list of 10,000 pallet codes (streets 20 and 21, buildings 1 to 5, levels 1 to
// 5, positions 1 to 200; part of street 20 exists): the codes, their masks and their
// existence read in one query, against that query alone.
TEndereco::TEstrutura estrutura()
{
    TEndereco::TEstrutura e;
    e.RuaInicial = 20;
    e.RuaFinal = 21;
    e.PredioInicial = e.NivelInicial = e.PosicaoInicial = 1;
    e.PredioFinal = e.NivelFinal = 5;
    e.PosicaoFinal = 200;
    return e;
}

void BM_GerarEstrutura_SqlCrua(benchmark::State& estado)
{
    ambiente();
    for (auto _ : estado)
        benchmark::DoNotOptimize(lerCru(u"SELECT CdEndereco, NmEndereco FROM TbEndereco "
                                        u"WHERE NmEndereco BETWEEN '200101001' AND '210505200'"_s));
}
BENCHMARK(BM_GerarEstrutura_SqlCrua)->Unit(benchmark::kMillisecond);

void BM_GerarEstrutura_Lista(benchmark::State& estado)
{
    ambiente();
    const TEndereco::TMascaras mascaras = TEndereco::MascarasDoSistema();
    int linhas = 0;
    for (auto _ : estado) {
        TDataPacket lista = TEndereco::ListaDeCriacao();
        TEndereco::AcrescentarEstrutura(lista, estrutura(), mascaras.Pallet, 0);
        linhas = lista.RecordCount();
        benchmark::DoNotOptimize(linhas);
    }
    estado.counters["linhas"] = linhas;
}
BENCHMARK(BM_GerarEstrutura_Lista)->Unit(benchmark::kMillisecond);

// A range save of 1,000 new addresses (300101001 to 300102000), removed again outside the
// measure, against the same statements (older row, key read back, address row, audit row)
// prepared once and run bare in one transaction.
void apagarFaixa()
{
    const TConexao c = ambiente().Conexao();
    executar(c, u"DELETE FROM Endereco WHERE localizacao BETWEEN '300101001' AND '300102000'"_s);
    executar(c, u"DELETE FROM tbHistorico"_s);
}

void BM_SalvarFaixa1000_SqlCrua(benchmark::State& estado)
{
    ambiente();
    const QSqlDatabase banco = ambiente().Conexao().Banco();
    for (auto _ : estado) {
        estado.PauseTiming();
        apagarFaixa();
        estado.ResumeTiming();
        QSqlQuery(banco).exec(u"BEGIN IMMEDIATE"_s);
        QSqlQuery antigo(banco), chave(banco), endereco(banco), historico(banco);
        antigo.prepare(u"INSERT INTO Endereco (localizacao, Cod_Tipo, OrdemP, Rua, Nivel, Lado) "
                       u"VALUES (?, 2, 1, 1, '00', '00')"_s);
        chave.prepare(u"SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = ?"_s);
        endereco.prepare(u"UPDATE TbEndereco SET CdEnderecoRua = 1, CdEnderecoSetor = 2, Volume = 5000, "
                         u"Status = 0 WHERE CdEndereco = ?"_s);
        historico.prepare(u"INSERT INTO tbHistorico (cdUsuario, cdFuncao, cdRegistro, DataHora, Observacao, "
                          u"Estacao, Modulo, Versao) VALUES (1, 64, ?, datetime('now'), "
                          u"'Novo Cadastro de Endereço', 'ESTACAO', 'Gestor', '1')"_s);
        for (int n = 300101001; n <= 300102000; ++n) {
            antigo.addBindValue(QString::number(n));
            antigo.exec();
            chave.addBindValue(QString::number(n));
            chave.exec();
            chave.next();
            const QVariant codigo = chave.value(0);
            endereco.addBindValue(codigo);
            endereco.exec();
            historico.addBindValue(codigo);
            historico.exec();
        }
        QSqlQuery(banco).exec(u"COMMIT"_s);
    }
}
BENCHMARK(BM_SalvarFaixa1000_SqlCrua)->Unit(benchmark::kMillisecond);

void BM_SalvarFaixa1000(benchmark::State& estado)
{
    ambiente();
    THistorico historico;
    historico.setCodigoUsuario(1);
    historico.setCodigoFuncao(64);
    historico.setEstacao(u"ESTACAO"_s);
    historico.setModulo(u"Gestor"_s);
    historico.setVersao(u"1"_s);
    for (auto _ : estado) {
        estado.PauseTiming();
        apagarFaixa();
        TEndereco modelo(0, {}, 5000, false);
        modelo.setRua(std::make_unique<TEnderecoRua>(1, u"RUA 01"_s));
        modelo.Setor().setCodigo(2);
        estado.ResumeTiming();
        modelo.SalvarFaixa(u"300101001"_s, u"300102000"_s, historico);
    }
}
BENCHMARK(BM_SalvarFaixa1000)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    FixarFusoHorario();
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
