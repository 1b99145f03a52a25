// The address lists as the windows show them, over a generated SQLite database of 80,000
// addresses (20,000 of them in one sector, a third of all holding stock): ListarEnderecos
// of every address and ListarEnderecoResumida of the 20,000-address sector, each with the
// display masks applied (the masks read once per list), against the same SQL run bare
// through the driver. The ratio is the list's time over its bare counterpart.
#include "db/uEsquema.h"
#include "frame/core/uIniFile.h"
#include "frame/data/uConexao.h"
#include "frame/data/uQuery.h"
#include "frame/uAplicacao.h"
#include "frame/uDmCadastroGeral.h"
#include "frame/uDmParametro.h"
#include "frame/uDmPrincipal.h"
#include "masterdata/uDmEndereco.h"
#include "masterdata/uTEndereco.h"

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
    }

    TConexao Conexao() const { return TdmPrincipal::Principal(); }

private:
    QTemporaryDir FPasta;
    std::unique_ptr<TdmPrincipal> FPrincipal;
    std::unique_ptr<TdmParametro> FParametro;
    std::unique_ptr<TDmCadastroGeral> FGeral;
    std::unique_ptr<TdmEndereco> FEndereco;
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
