/*
 * Fills an empty database with a year of invented warehouse activity that is the same for the same
 * scale, seed and end date. TGerador::Gerar writes an open marker row, runs TGeracao and closes
 * the marker last, so an interrupted run can be recognised. TGeracao keeps master data, lots,
 * stock and loads in memory, but rebuilds receipts and orders from their own random sequences in
 * every pass, one pass per table. The steps in Executar depend on each other: stock is planned
 * from the lots, orders reserve that stock, and the stock rows are written after the reservations
 * are summed. Changing the order or number of random draws changes the data for a given seed.
 */
#include "db/tool/uGerador.h"

#include "db/tool/uCargaEmMassa.h"
#include "db/uEsquema.h"
#include "frame/core/uException.h"
#include "frame/data/uQuery.h"
#include "frame/data/uTransacao.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
// ---------------------------------------------------------------- randomness
uint64_t misturar(uint64_t x)
{
    // The SplitMix64 mixing step. Each operation can be undone, so two different inputs never give
    // the same output, and the constant added first keeps zero from mapping to zero. Neighbouring
    // seeds and indexes therefore start far apart.
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

// One independent sequence per (seed, stream, index): a pass over the orders rebuilds each
// order from its own sequence, so every pass sees the same order.
class TAleatorio
{
public:
    // The index is mixed before it meets the stream, and the result again before it meets the
    // seed, so that index 1 of one stream does not start near index 0 of the next. With no index
    // the sequence belongs to the whole stream.
    TAleatorio(uint64_t semente, uint64_t fluxo, uint64_t indice = 0)
        : FEstado(misturar(semente ^ misturar(fluxo * 0x100000001B3ULL ^ misturar(indice))))
    {
    }
    uint64_t Proximo()
    {
        // The state advances by a fixed odd step and the output is a mix of it, so the sequence
        // depends on nothing but the starting state and the number of draws made so far.
        FEstado += 0x9E3779B97F4A7C15ULL;
        return misturar(FEstado);
    }
    // a..b inclusive
    int Entre(int a, int b) { return a + static_cast<int>(Proximo() % static_cast<uint64_t>(b - a + 1)); }
    // The shift leaves 53 bits, which a double holds exactly, and the factor is 1 over 2 to the
    // 53rd. The result runs from 0 up to but not including 1, so Cauda never takes the logarithm
    // of zero.
    double Real() { return static_cast<double>(Proximo() >> 11) * (1.0 / 9007199254740992.0); }
    // Uses one draw whichever way it falls. Callers that test another condition first with && skip
    // that draw, which is harmless because the condition itself is the same in every pass.
    bool Chance(double p) { return Real() < p; }
    // 1 + an exponential draw of the given mean above 1, at most teto
    int Cauda(double media, int teto)
    {
        // Inverts the exponential distribution and drops the fraction. With media 5 a draw of 0.5
        // gives 0.693 * 4 = 2.77, so the value is 1 + 2 = 3; a draw of 0 gives 1, the smallest
        // result.
        const int v = 1 + static_cast<int>(-std::log(1.0 - Real()) * (media - 1.0));
        return std::min(v, teto);
    }
    template <typename T, std::size_t N> const T& De(const std::array<T, N>& lista)
    {
        // Returns a reference into the array, without a copy. The product is drawn evenly by
        // position, so an entry listed three times comes up three times as often.
        return lista[Proximo() % N];
    }

private:
    uint64_t FEstado;
};

// The numbers enter the random state. Renumbering or inserting in the middle gives other data for
// every stream that moves; a new stream belongs at the end. One stream can serve several tables
// with different indexes, as fxCadastro does.
enum TFluxo : uint64_t
{
    fxProduto = 1,
    fxEndereco,
    fxCadastro,
    fxEntrada,
    fxEstoque,
    fxPedido,
    fxCarga,
    fxHistorico,
    fxReposicao,
    fxCaixa
};

// ---------------------------------------------------------------- names
const std::array<const char*, 48> kPrincipios = {
    "DIPIRONA SODICA",     "PARACETAMOL",   "IBUPROFENO",      "AMOXICILINA",      "AZITROMICINA",
    "LOSARTANA POTASSICA", "ENALAPRIL",     "METFORMINA",      "OMEPRAZOL",        "PANTOPRAZOL",
    "SINVASTATINA",        "ATORVASTATINA", "LEVOTIROXINA",    "CLONAZEPAM",       "SERTRALINA",
    "FLUOXETINA",          "DICLOFENACO",   "NIMESULIDA",      "CETIRIZINA",       "LORATADINA",
    "PREDNISONA",          "DEXAMETASONA",  "CEFALEXINA",      "CIPROFLOXACINO",   "ANLODIPINO",
    "HIDROCLOROTIAZIDA",   "FUROSEMIDA",    "CAPTOPRIL",       "GLIBENCLAMIDA",    "INSULINA NPH",
    "SALBUTAMOL",          "BUDESONIDA",    "RANITIDINA",      "DOMPERIDONA",      "ONDANSETRONA",
    "METRONIDAZOL",        "FLUCONAZOL",    "ACICLOVIR",       "VITAMINA C",       "COMPLEXO B",
    "SULFATO FERROSO",     "ACIDO FOLICO",  "PROTETOR SOLAR",  "SABONETE LIQUIDO", "SHAMPOO ANTICASPA",
    "CREME HIDRATANTE",    "ALCOOL GEL",    "SORO FISIOLOGICO"};
const std::array<const char*, 10> kDoses = {"5MG",   "10MG",  "20MG",  "25MG", "50MG",
                                            "100MG", "250MG", "500MG", "1G",   "200MG/ML"};
const std::array<const char*, 8> kFormas = {"COMP", "CAPS", "XPE", "GTS", "CREME", "POM", "SOL INJ", "SUSP"};
const std::array<const char*, 6> kApresentacoes = {"C/10", "C/20", "C/30", "C/60", "FR 100ML", "BG 30G"};
const std::array<const char*, 32> kNomes = {
    "ANA",     "MARIA",  "JOSÉ",    "JOÃO",   "ANTÔNIO", "FRANCISCO", "CARLOS",   "PAULO",
    "PEDRO",   "LUCAS",  "LUIZ",    "MARCOS", "LUÍS",    "GABRIEL",   "RAFAEL",   "DANIEL",
    "MARCELO", "BRUNO",  "EDUARDO", "FELIPE", "JULIANA", "FERNANDA",  "PATRÍCIA", "ALINE",
    "SANDRA",  "CAMILA", "AMANDA",  "BRUNA",  "JÉSSICA", "LETÍCIA",   "JÚLIA",    "LUCIANA"};
const std::array<const char*, 32> kSobrenomes = {
    "SILVA",   "SANTOS",    "OLIVEIRA", "SOUZA",   "RODRIGUES", "FERREIRA", "ALVES",      "PEREIRA",
    "LIMA",    "GOMES",     "COSTA",    "RIBEIRO", "MARTINS",   "CARVALHO", "ALMEIDA",    "LOPES",
    "SOARES",  "FERNANDES", "VIEIRA",   "BARBOSA", "ROCHA",     "DIAS",     "NASCIMENTO", "ANDRADE",
    "MOREIRA", "NUNES",     "MARQUES",  "MACHADO", "MENDES",    "FREITAS",  "CARDOSO",    "RAMOS"};
const std::array<const char*, 8> kCidades = {"CAMPINAS", "SOROCABA",  "SANTOS",  "JUNDIAÍ",
                                             "OSASCO",   "GUARULHOS", "LIMEIRA", "PIRACICABA"};

// Takes three draws. The two surnames are independent, so the same one can come up twice, and
// nothing here makes a full name unique.
std::string pessoa(TAleatorio& r)
{
    return std::string(r.De(kNomes)) + ' ' + r.De(kSobrenomes) + ' ' + r.De(kSobrenomes);
}

// Pads with zeros on the left and never cuts: 7 at width 2 is 07, but 123 at width 2 stays 123.
// Codes that are read by position, such as address names, need values that fit their width.
std::string numero(int64_t n, int largura)
{
    std::string s = std::to_string(n);
    if (static_cast<int>(s.size()) < largura)
        s.insert(0, static_cast<std::size_t>(largura) - s.size(), '0');
    return s;
}

// ---------------------------------------------------------------- scales
struct TEscala
{
    // Share of the L volumes: 1 for L, 0.1 for M, 0.01 for S. Quantos applies it to the table
    // sizes, while the layout is given directly by streets and buildings.
    double Fator;
    int Ruas;    // streets
    int Predios; // buildings per street
};

// With 50 addresses per building, L gets 1600 buildings and 80000 addresses, M 160 and 8000, S 16
// and 800. Any name other than L or M falls through to S, so the name has to be validated
// beforehand, as Gerar does.
TEscala escala(const QString& nome)
{
    if (nome == u"L"_s)
        return {1.0, 40, 40};
    if (nome == u"M"_s)
        return {0.1, 16, 10};
    return {0.01, 4, 4};
}

// Address layout per building: level 00 holds 20 picking positions, levels 01 to 03 hold
// 10 pallet positions each.
constexpr int PosicoesPicking = 20;
// Each building thus has 20 picking and 3 * 10 pallet positions. The name keeps two digits for the
// level and three for the position, so both can grow within that width.
constexpr int NiveisPallet = 3;
constexpr int PosicoesPallet = 10;
// The generated period: day 0 is the first and day 364 the end date. Days are handled as these
// small numbers and turned into Julian days only when a row is written.
constexpr int Dias = 365;
// Codes below this one belong to the users that the schema brings, and TemDados counts users from
// here up as data.
constexpr int PrimeiroOperador = 3;
constexpr int EnderecoEspera = 1; // "99999999", the first address of the schema's seed
// Must stay equal to PrimeiroSetor plus the position of the pallet sector in kSetores: 2 + 6 = 8.
// The sectors before it, 2 to 7, are the picking ones that the streets take in turn.
constexpr int SetorPulmao = 8;
constexpr int PrimeiroSetor = 2;
constexpr int SetoresPicking = 6;
constexpr int TipoCaixaPlastica = 1;
constexpr const char* Versao = "3.0.29.11";

// The position gives the sector's code, position plus PrimeiroSetor. Reordering the list would
// detach the names from the updates in Layout, which address sectors by number.
const std::array<const char*, 7> kSetores = {"MEDICAMENTOS", "GENÉRICOS",  "PERFUMARIA", "CONTROLADOS",
                                             "REFRIGERADOS", "HOSPITALAR", "PULMÃO"};
// Looked up directly by order status. The empty entries keep the positions equal to the codes.
const std::array<const char*, 11> kStatusSaida = {
    "", "Aberta", "Impressa", "Em Separação", "Em Expedição", "Finalizada", "Cancelada", "", "", "", ""};
// Indexed by load status, 1 to 7. Historicos walks it from 1 up to the status of each load.
const std::array<const char*, 8> kStatusCarga = {"",           "Aguardando", "Conferindo",  "Conferida",
                                                 "Carregando", "Carregada",  "Em Trânsito", "Entregue"};

// ---------------------------------------------------------------- in-memory master data
struct TProduto
{
    int64_t Codigo;
    // Units per package, taken from a fixed list whose smallest value is 1, so it can be used as a
    // divisor without a test.
    int Embalagem;
    int Volume;
    int Peso;
    // Both limits are 0 for a product without a picking address. With one, the minimum is 10 to
    // 100 and the maximum three to six times that, so their difference, the amount a replenishment
    // asks for, is above zero.
    int Minimo;
    int Maximo;
    int Picking; // CdEndereco of the picking address, 0 when none
    int Pallet;  // a pallet address its older stock went through
};

struct TEndereco
{
    // The key the database is expected to give the row. Since codes start at 2, the address with
    // code c sits at index c - 2 of FEnderecos; code 1 is the waiting area and has no entry there.
    int Codigo;
    int Rua, Predio, Nivel, Posicao;
    int Setor;
    std::string Nome() const
    {
        // Nine digits without separators: street 1, building 2, level 0, position 5 gives
        // 010200005.
        return numero(Rua, 2) + numero(Predio, 2) + numero(Nivel, 2) + numero(Posicao, 3);
    }
    // "99.99.99.999": the address as the windows and movement texts show it.
    std::string Mascarado() const
    {
        return numero(Rua, 2) + '.' + numero(Predio, 2) + '.' + numero(Nivel, 2) + '.' + numero(Posicao, 3);
    }
};

struct TLote
{
    int Produto; // index into the products
    int Dia;     // day of its receipt (0 = first day of the twelve months)
    int TipoEntrada;
    int Aceito; // units accepted
};

struct TEstoque
{
    // The lot's code, which starts at 1, so its data is at FLotes[Lote - 1].
    int Lote;
    int Endereco; // 0 for area stock
    // As Estoque writes them, 1 is the waiting area, 2 cross docking, 3 segregated stock, and 4
    // and 6 are rows at an address, 6 coming from store returns.
    int Tipo;     // stock kind: 1, 2, 3, 4 or 6
    int Motivo;   // segregation reason
    // The free part. What open orders and running replenishments hold is kept apart in Reservado,
    // and the row is written with the sum of both.
    int Quantidade;
    int Reservado;
};

struct TEntradaLote
{
    // On a checked receipt the accepted, segregated and returned units add up to the invoice
    // units; on an open one those three are zero until the counting tables derive their own
    // figures.
    int Lote;
    int Nota, Aceito, Segregado, MotivoSeg, Devolvido, MotivoDev;
    int64_t Fabricacao, Vencimento; // Julian days
    std::string Nome;
};

struct TEntradaLinha
{
    // Index into FProdutos, not the product's code. A product appears at most once per receipt.
    int Produto;
    std::vector<TEntradaLote> Lotes;
};

struct TEntrada
{
    // 200001 plus the receipt's index, which contando undoes to find its place in the pattern.
    int Codigo;
    int Dia;
    int Tipo;
    int Fornecedor;
    int Status; // 1 open, 2 checked
    int Usuario;
    int Hora; // seconds of the day of arrival
    int MotivoSegregado;
    std::vector<TEntradaLinha> Linhas;
};

// An open receipt whose counting began on the collectors: one open receipt in two.
bool contando(const TEntrada& e)
{
    // Open receipts are those with index % 5 equal to 0 or 1, so testing for 0 takes half of them.
    // Index 995, code 200996, is being counted; index 996 is open but untouched. The test for
    // lines matters because callers take the first and the last one.
    return e.Status == 1 && (e.Codigo - 200001) % 5 == 0 && !e.Linhas.empty();
}

// One order as every pass rebuilds it.
struct TItem
{
    // Index into FProdutos. Lines are distinct by product within an order, which lets the volume
    // tables use volume and product together to tell rows apart.
    int Produto;
    int Quantidade;
    int Volume; // index into the order's volumes
    // Once the volume is separated, attended plus cut equals the requested quantity. Before that,
    // and on a cancelled volume, both are zero.
    int Atendida;
    int Corte;
};

struct TLoteVolume
{
    // Index into the order's items; the volume is reached through that item's Volume.
    int Item;
    int Lote;
    int Tipo;
    int Endereco;
    int Solicitada;
    int Atendida;
    int Estoque; // index of the stock row it reserves, -1 when none
};

struct TVolume
{
    int64_t Codigo;
    int Numero;
    int CaixaTipo;
    // 1 to 11 while the order is built, and 101 or 102 put in at the end by MontarPedido for
    // volumes being checked again. Tests for later phases therefore have to exclude 11 and, where
    // it matters, values above 100.
    int Status;
    // A code from FCaixasEmUso. It is kept when the volume is later marked as being checked again.
    int64_t Caixa; // 0 when none
    int Separador, Conferente, Expedidor;
    bool Lido; // scanned into its load's running conference (2) or loading (4)
};

struct TPedido
{
    // 1000001 plus the order's index over the whole period, so codes rise with the days.
    int64_t Codigo;
    int Dia;
    int Cliente;
    int Tipo;
    // The load's code, which is its position in FCargas plus 1.
    int Carga; // 0 when none
    int Status;
    int64_t Inicio; // seconds since the first day
    // False for an order still waiting to be processed. It then has lines but no volumes, and its
    // items' Volume index points at nothing, so users of it test p.Volumes.empty() first.
    bool Processado;
    std::vector<TItem> Itens;
    std::vector<TVolume> Volumes;
    std::vector<TLoteVolume> Lotes;
};

struct TCarga
{
    int Codigo;
    int Dia;
    int Rota;
    int Status;
    int Motorista;
    int Caminhao;
    // Both sums grow while the volume lots are written in Pedidos, for loads at status 5 and
    // above, and Acertos stores them. Another pass over that code would count them twice.
    int64_t VolumeCarga = 0;
    int64_t PesoCarga = 0;
};

struct TRota
{
    int Motorista;
    int Caminhao;
    int CaixaTipo;
};

// Derives the order's status from the lowest and the highest status of its volumes. Volumes at 6
// and 7 leave it at 3, all at 7 make it 4, and 10 with a cancelled 11 is still 5; 6 needs every
// volume cancelled. Zero means no volumes. The values 101 and 102 are set after this call and
// never reach it.
int statusDaSaida(int menor, int maior, int tipo)
{
    if (menor == 0)
        return 1;
    if (menor == 1)
        return tipo == 2 ? 2 : 1;
    if (menor == 2)
        return maior == 2 ? 2 : 3;
    if (menor >= 3 && menor <= 6)
        return 3;
    if (menor == 7)
        return 4;
    if (menor >= 8 && menor <= 10)
        return 5;
    if (menor == 11)
        return 6;
    return 3;
}

// ---------------------------------------------------------------- the generation
class TGeracao
{
public:
    TGeracao(TConexao& conexao, const TGerador::TOpcoes& opcoes,
             const std::function<void(const QString&)>& progresso)
        : FConexao(conexao), FOpcoes(opcoes), FEscala(escala(opcoes.Escala)),
          FSemente(static_cast<uint64_t>(opcoes.Semente)), FProgresso(progresso), FCarga(conexao)
    {
        // Puts the end date on day 364, the last index. The date comes from the options, so
        // running with another end date moves the whole period.
        FDia0 = opcoes.Hoje.toJulianDay() - (Dias - 1);
    }

    void Executar();
    const std::map<std::string, TCargaEmMassa::TTotal>& Totais() const { return FCarga.Totais(); }
    const std::map<std::string, int64_t>& PeloBanco() const { return FPeloBanco; }

private:
    int64_t Quantos(double base, int64_t minimo) const
    {
        // Rounds the scaled amount but never goes below the given floor. For the operators, base
        // 100 with floor 8 gives 100 at L, 10 at M and 8 at S, where the factor alone would leave
        // 1.
        return std::max<int64_t>(minimo, std::llround(base * FEscala.Fator));
    }
    void Informar(const QString& texto)
    {
        if (FProgresso)
            FProgresso(texto);
    }
    void Sql(const QString& sql, const QVariantList& parametros = {})
    {
        TQuery q(FConexao, sql);
        if (!parametros.isEmpty())
            q.SetParams(parametros);
        q.ExecSQL();
    }
    // Used for tables that the load does not fill itself; the name goes into the SQL as it is, so
    // it must be a constant.
    int64_t Contar(const QString& tabela)
    {
        TQuery q(FConexao, u"SELECT COUNT(*) FROM "_s + tabela);
        q.Open();
        return q.Field(0).toLongLong();
    }
    // One table (or one round of it) in its own transaction.
    template <typename F> void Tabela(const char* nome, std::initializer_list<const char*> colunas, F linhas)
    {
        // The transaction is opened before the load and committed after Terminar. On an error
        // Abandonar has to end the COPY or the statement first, because the connection takes no
        // rollback while a COPY is running. The rows callback must call FimDaLinha after each row.
        TTransacao transacao(FConexao);
        FCarga.Iniciar(nome, colunas);
        try {
            linhas(FCarga);
            FCarga.Terminar();
        } catch (...) {
            FCarga.Abandonar();
            throw;
        }
        transacao.Commit();
        // Totals accumulate by table name, so a table loaded in several rounds, such as
        // tbMovimentacao, reports the running total and not the rows of this round.
        const auto& t = FCarga.Totais().at(nome);
        Informar(u"%1: %2 linhas"_s.arg(QString::fromUtf8(nome)).arg(t.Linhas));
    }
    // Seconds since the first day as a date-time value.
    void Instante(TCargaEmMassa& c, int64_t t) { c.DataHora(FDia0 + t / 86400, static_cast<int>(t % 86400)); }
    // Codes run without gaps from PrimeiroOperador, so the result is an existing user. FOperadores
    // is set at the start of Cadastros; before that the range would be empty.
    int Operador(TAleatorio& r) const { return PrimeiroOperador + r.Entre(0, FOperadores - 1); }
    // The user who checks a volume again: the operator after the one who checked it.
    int Reconferente(const TVolume& v) const
    {
        // With 8 operators, codes 3 to 10, the one after 10 is (10 - 3 + 1) % 8 = 0, so 3 again.
        // The floor of 8 operators ensures that this is another user than the one who checked.
        return PrimeiroOperador + (v.Conferente - PrimeiroOperador + 1) % FOperadores;
    }
    int Sortear(TAleatorio& r, const std::vector<double>& acumulado) const;

    void Cadastros();
    void Layout();
    void Produtos();
    void Transporte();
    void MontarEntrada(int indice, TEntrada& e, int& proximoLote);
    void PercorrerEntradas(const std::function<void(const TEntrada&)>& f);
    void Entradas();
    void PlanejarEstoque();
    void PlanejarCargas();
    void MontarPedido(int64_t indice, int dia, TPedido& p);
    void PercorrerPedidos(const std::function<void(const TPedido&)>& f);
    void Pedidos();
    void Estoque();
    void Reposicao();
    void Outros();
    void Historicos();
    void Acertos();
    void SemGatilhos(bool sim);

    TConexao& FConexao;
    TGerador::TOpcoes FOpcoes;
    TEscala FEscala;
    uint64_t FSemente;
    std::function<void(const QString&)> FProgresso;
    TCargaEmMassa FCarga;
    int64_t FDia0 = 0;
    // Row counts of tables filled by triggers while others were loaded. They are read back with a
    // COUNT and have no checksum, and the result table shows them that way.
    std::map<std::string, int64_t> FPeloBanco;

    int FOperadores = 0;
    int FFabricantes = 0;
    int FFornecedores = 0;
    std::vector<TProduto> FProdutos;
    std::vector<double> FPopularidade; // cumulative weights by product index
    std::vector<double> FRecebimento;  // cumulative weights for receipts
    std::vector<TEndereco> FEnderecos; // index = CdEndereco - 2
    std::vector<int> FPallets;         // CdEndereco of the pallet addresses
    std::vector<TLote> FLotes;         // index = CdLote - 1
    // One entry more than there are products: the lots of product p are entries FLotesInicio[p] up
    // to but not including FLotesInicio[p + 1] of FLotesPorProduto. Equal limits mean the product
    // was never received. The stock uses the same arrangement.
    std::vector<int> FLotesInicio;     // per product: its lots in FLotesPorProduto, by receipt
    std::vector<int> FLotesPorProduto;
    std::vector<TEstoque> FEstoque;
    std::vector<int> FEstoqueInicio; // per product: its stock rows in FEstoquePorProduto
    std::vector<int> FEstoquePorProduto;
    // Filled while the volume lots are written in Pedidos and stored by Estoque. The ordered map
    // gives the rows a fixed order, on which the checksum depends.
    std::map<int, int64_t> FExpedicao; // lot -> units in expedition
    int FEntradas = 0;
    int FClientes = 0;
    // By client code minus 1, with 0 for a client on no route.
    std::vector<int> FRotaDoCliente;
    std::vector<TRota> FRotas; // index = cdRota - 1
    int FMotoristas = 0;
    int FCaminhoes = 0;
    int FTransportadoras = 0;
    std::vector<int> FCaixasEmUso; // codes of the boxes in rotation
    int FCaixas = 0;
    // Runs parallel to FCaixasEmUso, like FDiaCaixa. Later volumes overwrite earlier ones, so
    // after the pass each entry tells where the box was last seen; 0 means it was never used.
    std::vector<uint8_t> FStatusCaixa; // per box in rotation: last volume status seen
    // Per product: its name and main EAN, copied into the collector's working rows.
    std::vector<std::string> FNomeProduto, FEanProduto;
    std::vector<int> FDiaCaixa;
    std::vector<TCarga> FCargas;
    std::vector<int> FCargaDe; // day * routes + route -> index into FCargas + 1 (0: none)
    int FIntervaloCarga = 1;
    // Dias + 1 entries, so the orders of a day run from its own entry up to the next one, and the
    // last entry equals FPedidos.
    std::vector<int64_t> FPedidosAte; // orders before each day
    int64_t FPedidos = 0;
    // Volume codes and the box rotation run over the orders in order: every pass over the
    // orders starts them again.
    int64_t FProximoVolume = 1;
    uint64_t FProximaCaixa = 0;
    bool FSemGatilhos = false;
};

// Finds the first cumulative weight above a random point. With cumulative weights 2, 5 and 6, a
// draw of 0.5 aims at 3 and returns index 1. Real stays below 1, so the point lies under the last
// weight and the index is in range; the list must not be empty.
int TGeracao::Sortear(TAleatorio& r, const std::vector<double>& acumulado) const
{
    const double alvo = r.Real() * acumulado.back();
    return static_cast<int>(std::upper_bound(acumulado.begin(), acumulado.end(), alvo) - acumulado.begin());
}

// Users, manufacturers, suppliers.
void TGeracao::Cadastros()
{
    // The three counts are stored first because later steps draw operators, manufacturers and
    // suppliers from 1 or PrimeiroOperador up to them and expect each code to exist.
    FOperadores = static_cast<int>(Quantos(100, 8));
    FFabricantes = static_cast<int>(Quantos(2000, 5));
    FFornecedores = static_cast<int>(Quantos(1500, 5));
    Tabela(
        "tbUsuario", {"cdUsuario", "cdPerfil", "nmUsuario", "Senha", "cdUsuarioStatus"},
        [&](TCargaEmMassa& c) {
            TAleatorio r(FSemente, fxCadastro, 1);
            // The default password "123" as stored (each character XOR 0x3E).
            const std::string senha = {'\x0f', '\x0c', '\x0d'};
            for (int i = 0; i < FOperadores; ++i) {
                c.Int(PrimeiroOperador + i).Int(2).Texto(pessoa(r)).Texto(senha).Int(r.Chance(0.05) ? 2 : 1);
                c.FimDaLinha();
            }
        });
    // Extra rights of some operators: the outbound conference and expedition modules, the
    // address and client windows.
    Tabela("tbUsuarioModulo", {"cdUsuario", "cdModulo"}, [&](TCargaEmMassa& c) {
        // Every fifth operator, starting with the first one, gets both modules. No draw is
        // involved, so the same operators have them for any seed; at S these are codes 3 and 8.
        for (int i = 0; i < FOperadores; i += 5) {
            c.Int(PrimeiroOperador + i).Int(9);
            c.FimDaLinha();
            c.Int(PrimeiroOperador + i).Int(10);
            c.FimDaLinha();
        }
    });
    Tabela("tbUsuarioFuncao", {"cdUsuario", "cdFuncao"}, [&](TCargaEmMassa& c) {
        for (int i = 0; i < FOperadores; i += 4) {
            c.Int(PrimeiroOperador + i).Int(64);
            c.FimDaLinha();
            c.Int(PrimeiroOperador + i).Int(71);
            c.FimDaLinha();
        }
    });
    Tabela("tbFabricante", {"cdFabricante", "nmFabricante"}, [&](TCargaEmMassa& c) {
        TAleatorio r(FSemente, fxCadastro, 2);
        for (int i = 1; i <= FFabricantes; ++i) {
            c.Int(i).Texto(std::string("LABORATÓRIO ") + r.De(kSobrenomes) + ' ' + numero(i, 4) + " S.A.");
            c.FimDaLinha();
        }
    });
    Tabela("tbFornecedor", {"cdFornecedor", "nmFornecedor", "ValidadeMinima"}, [&](TCargaEmMassa& c) {
        TAleatorio r(FSemente, fxCadastro, 3);
        for (int i = 1; i <= FFornecedores; ++i) {
            c.Int(i).Texto(std::string("DISTRIBUIDORA ") + r.De(kSobrenomes) + ' ' + r.De(kCidades) + ' ' +
                           numero(i, 4));
            // About one supplier in five has a minimum validity of its own. The range is drawn
            // only in that case, so changing the chance also shifts the names of the suppliers
            // after it.
            if (r.Chance(0.2))
                c.Int(r.Entre(3, 12));
            else
                c.Nulo();
            c.FimDaLinha();
        }
    });
}

// Sectors, streets, the prefix map and the addresses, written to the older tables: the
// database creates the newer rows, as it does for the windows.
void TGeracao::Layout()
{
    Tabela("Tipo", {"Cod_Tipo", "Descricao", "Tipo_Rep"}, [&](TCargaEmMassa& c) {
        for (int i = 0; i < static_cast<int>(kSetores.size()); ++i) {
            // Codes 2 to 8 in the order of kSetores. Every sector but the pallet one is marked S.
            const int codigo = PrimeiroSetor + i;
            c.Int(codigo).Texto(kSetores[i]).Texto(codigo == SetorPulmao ? "N" : "S");
            c.FimDaLinha();
        }
    });
    {
        // Updates the rows that the database created from the sectors just loaded, so it has to
        // follow that table. By kSetores, 2 and 3 are MEDICAMENTOS and GENÉRICOS, 4 PERFUMARIA, 5
        // CONTROLADOS and 8 PULMÃO.
        TTransacao t(FConexao);
        Sql(u"UPDATE TbEnderecoSetor SET ExigirLote = 1 WHERE CdEnderecoSetor IN (2, 3, 5)"_s);
        Sql(u"UPDATE TbEnderecoSetor SET ControlSNGPC = 1, BeepLoteSNGPC = 1 WHERE CdEnderecoSetor = 5"_s);
        Sql(u"UPDATE TbEnderecoSetor SET CdProdutoControle = 2, SeparacaoConf = 1 WHERE CdEnderecoSetor = 4"_s);
        Sql(u"UPDATE TbEnderecoSetor SET CdProdutoControle = 2 WHERE CdEnderecoSetor = 8"_s);
        t.Commit();
    }
    Tabela("TbEnderecoRua", {"CdEnderecoRua", "NmEnderecoRua"}, [&](TCargaEmMassa& c) {
        for (int rua = 1; rua <= FEscala.Ruas; ++rua) {
            // The street's name carries its picking sector, taken in turn: street 7 is back at
            // MEDICAMENTOS. The same expression decides the sector of its picking addresses below.
            c.Int(rua).Texto("RUA " + numero(rua, 2) + " - " +
                             kSetores[static_cast<std::size_t>((rua - 1) % SetoresPicking)]);
            c.FimDaLinha();
        }
    });
    Tabela("EnderecoRua", {"Estacao", "Rua"}, [&](TCargaEmMassa& c) {
        for (int rua = 1; rua <= FEscala.Ruas; ++rua) {
            c.Texto(numero(rua, 2)).Texto(std::to_string(rua));
            c.FimDaLinha();
        }
    });
    // Codes are handed out here before the database has given any key, starting after the waiting
    // area. The rest of the generation uses them as foreign keys, so the loops and the insertion
    // below must go through the addresses in the same order.
    int codigo = EnderecoEspera + 1;
    for (int rua = 1; rua <= FEscala.Ruas; ++rua)
        for (int predio = 1; predio <= FEscala.Predios; ++predio) {
            const int setor = PrimeiroSetor + (rua - 1) % SetoresPicking;
            for (int pos = 1; pos <= PosicoesPicking; ++pos)
                FEnderecos.push_back({codigo++, rua, predio, 0, pos, setor});
            for (int nivel = 1; nivel <= NiveisPallet; ++nivel)
                for (int pos = 1; pos <= PosicoesPallet; ++pos) {
                    // The pallet codes are also kept in a list of their own, so that products and
                    // stock can draw among them without filtering.
                    FPallets.push_back(codigo);
                    FEnderecos.push_back({codigo++, rua, predio, nivel, pos, SetorPulmao});
                }
        }
    Tabela("Endereco", {"localizacao", "Cod_Tipo", "OrdemP", "Rua", "Nivel", "Lado"}, [&](TCargaEmMassa& c) {
        for (const TEndereco& e : FEnderecos) {
            // Pallet levels carry street 0 here; only ground-level positions name their street.
            // The last column splits the positions into odd, 01, and even, 02.
            c.Texto(e.Nome()).Int(e.Setor).Int(1).Int(e.Nivel == 0 ? e.Rua : 0).Texto(numero(e.Nivel, 2));
            c.Texto(e.Posicao % 2 ? "01" : "02");
            c.FimDaLinha();
        }
    });
    // The keys the triggers gave follow the order of the rows, after the waiting area's.
    TQuery q(FConexao, u"SELECT MIN(CdEndereco), MAX(CdEndereco), COUNT(*) FROM TbEndereco "
                       u"WHERE NmEndereco <> '99999999'"_s);
    q.Open();
    // Proves the assumption made above. At S the keys must run from 2 to 801 over 800 rows; a gap
    // or another starting point would attach stock and movements to the wrong addresses, so the
    // generation stops instead.
    if (q.Field(0).toInt() != EnderecoEspera + 1 ||
        q.Field(1).toLongLong() != static_cast<qint64>(FEnderecos.size()) + EnderecoEspera ||
        q.Field(2).toLongLong() != static_cast<qint64>(FEnderecos.size()))
        throw Exception(u"As chaves dos endereços não seguiram a ordem de inclusão."_s);
    q.Close();
    FPeloBanco["TbEndereco"] = Contar(u"TbEndereco"_s);
    FPeloBanco["TbEnderecoSetor"] = Contar(u"TbEnderecoSetor"_s);
    // A few pallet addresses blocked.
    TTransacao t(FConexao);
    TQuery bloquear(FConexao, u"UPDATE TbEndereco SET Status = 1 WHERE CdEndereco = :pCdEndereco"_s);
    // Every 211th pallet address from the eighth on, without a draw. At S, with 480 pallet
    // addresses, these are indexes 7, 218 and 429.
    for (std::size_t i = 7; i < FPallets.size(); i += 211) {
        bloquear.SetParams({FPallets[i]});
        bloquear.ExecSQL();
    }
    t.Commit();
}

// Products with their popularity (a few products in many order lines), picking addresses
// for the most popular ones, bar codes.
void TGeracao::Produtos()
{
    // 100000 products at L, 10000 at M and 1000 at S. The sequence created next serves the ranks
    // and the stock-keeping figures; names and bar codes use sequences of their own, so they can
    // change without moving these.
    const int n = static_cast<int>(Quantos(100000, 200));
    TAleatorio r(FSemente, fxProduto);
    // A random rank per product: rank 0 is the most ordered one.
    std::vector<int> porRank(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        porRank[static_cast<std::size_t>(i)] = i;
    // A Fisher-Yates shuffle: going down from the end, each place swaps with one at or below it,
    // which makes every order of the products equally likely.
    for (int i = n - 1; i > 0; --i)
        std::swap(porRank[static_cast<std::size_t>(i)], porRank[static_cast<std::size_t>(r.Entre(0, i))]);
    // Turns the list around: porRank tells which product holds a rank, rank tells which rank a
    // product holds. The loop below goes by product and needs the second.
    std::vector<int> rank(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k)
        rank[static_cast<std::size_t>(porRank[static_cast<std::size_t>(k)])] = k;
    std::vector<int> picking;
    for (const TEndereco& e : FEnderecos)
        if (e.Nivel == 0)
            picking.push_back(e.Codigo);
    // Five in a hundred picking addresses stay without a product. At S, 320 picking addresses
    // serve the 304 most ordered products and the other 696 have none.
    const std::size_t comPicking = picking.size() * 95 / 100;
    // 1 is listed three times, so about three products in eleven are handled by the unit.
    const std::array<int, 11> embalagens = {1, 1, 1, 6, 10, 12, 20, 24, 30, 50, 100};
    FProdutos.resize(static_cast<std::size_t>(n));
    FPopularidade.resize(static_cast<std::size_t>(n));
    FRecebimento.resize(static_cast<std::size_t>(n));
    double soma = 0, somaRec = 0;
    for (int i = 0; i < n; ++i) {
        TProduto& p = FProdutos[static_cast<std::size_t>(i)];
        // The rank decides the picking address as well as the weights below, so the products
        // without an address are exactly the least ordered ones.
        const int k = rank[static_cast<std::size_t>(i)];
        p.Codigo = 100001 + i;
        p.Embalagem = r.De(embalagens);
        p.Volume = r.Entre(3, 30) * r.Entre(3, 30) * r.Entre(5, 40);
        p.Peso = r.Entre(20, 3000);
        p.Picking = static_cast<std::size_t>(k) < comPicking ? picking[static_cast<std::size_t>(k)] : 0;
        p.Minimo = p.Picking ? r.Entre(10, 100) : 0;
        p.Maximo = p.Picking ? p.Minimo * r.Entre(3, 6) : 0;
        p.Pallet = FPallets[static_cast<std::size_t>(r.Entre(0, static_cast<int>(FPallets.size()) - 1))];
        // Order weights fall as 1 / (rank + 20): rank 0 weighs 0.05 and rank 80 weighs 0.01, five
        // times less. Receipts use the square root, 0.224 against 0.1, so slow products still get
        // lots. The sums are stored cumulatively for Sortear.
        soma += 1.0 / (k + 20.0);
        somaRec += 1.0 / std::sqrt(k + 20.0);
        FPopularidade[static_cast<std::size_t>(i)] = soma;
        FRecebimento[static_cast<std::size_t>(i)] = somaRec;
    }
    Tabela("tbProduto",
           {"cdProduto", "nmProduto", "Embalagem", "Altura", "Largura", "Comprimento", "Volume", "Peso",
            "Liquido", "EstoqueMinimo", "EstoqueMaximo", "ValidadeMinimaEntrada", "ValidadeMinimaSaida",
            "cdEndereco", "cdProdutoControle", "cdFabricante"},
           [&](TCargaEmMassa& c) {
               TAleatorio q(FSemente, fxProduto, 1);
               // The names are kept while the rows are written, in product order, because the
               // collector's working rows in Pedidos repeat them. A row here without a push would
               // shift every later name.
               FNomeProduto.clear();
               FNomeProduto.reserve(FProdutos.size());
               for (const TProduto& p : FProdutos) {
                   const int a = q.Entre(3, 30), l = q.Entre(3, 30), comp = q.Entre(5, 40);
                   const int forma = q.Entre(0, static_cast<int>(kFormas.size()) - 1);
                   const char* principio = q.De(kPrincipios);
                   const char* dose = q.De(kDoses);
                   FNomeProduto.push_back(std::string(principio) + ' ' + dose + ' ' +
                                          kFormas[static_cast<std::size_t>(forma)] + ' ' +
                                          q.De(kApresentacoes));
                   c.Int(p.Codigo).Texto(FNomeProduto.back());
                   c.Int(p.Embalagem).Int(a).Int(l).Int(comp).Int(a * l * comp).Int(p.Peso);
                   // The liquid forms by their position in kFormas: XPE, GTS and SUSP. Reordering
                   // that list means changing these numbers.
                   c.Int(forma == 2 || forma == 3 || forma == 7 ? 1 : 0);
                   c.Int(p.Minimo).Int(p.Maximo);
                   if (q.Chance(0.1))
                       c.Int(q.Entre(3, 12)).Int(q.Entre(3, 12));
                   else
                       c.Nulo().Nulo();
                   if (p.Picking)
                       c.Int(p.Picking);
                   else
                       c.Nulo();
                   // One draw split by thresholds: 85 in a hundred get control kind 1, ten get 2,
                   // three get 3 and two get 4.
                   const double u = q.Real();
                   c.Int(u < 0.85 ? 1 : u < 0.95 ? 2 : u < 0.98 ? 3 : 4);
                   c.Int(q.Entre(1, FFabricantes));
                   c.FimDaLinha();
               }
           });
    // PRODUTO is not loaded here; its rows come from the database while tbProduto is filled.
    FPeloBanco["PRODUTO"] = Contar(u"PRODUTO"_s);
    Tabela("tbProdutoEAN", {"cdEAN", "cdProduto", "nmEAN", "Principal", "qtEAN"}, [&](TCargaEmMassa& c) {
        TAleatorio q(FSemente, fxProduto, 2);
        int codigo = 0;
        FEanProduto.clear();
        FEanProduto.reserve(FProdutos.size());
        for (const TProduto& p : FProdutos) {
            const int quantos = q.Entre(1, 4);
            for (int k = 0; k < quantos; ++k) {
                ++codigo;
                // With several codes, the last one stands for the whole package when the product
                // has one. It then gets a leading 1 and the package size as its quantity; the
                // others count a single unit.
                const bool caixa = k > 0 && p.Embalagem > 1 && k == quantos - 1;
                const std::string ean =
                    (caixa ? "1789" : "789") + numero(codigo * 7919LL % 10000000000LL, 10);
                // Exactly one main code per product, pushed in product order, so FEanProduto can
                // be read with the product's index.
                if (k == 0)
                    FEanProduto.push_back(ean);
                c.Int(codigo).Int(p.Codigo).Texto(ean);
                c.Int(k == 0 ? 1 : 0).Int(caixa ? p.Embalagem : 1);
                c.FimDaLinha();
            }
        }
    });
}

// Box types and boxes, carriers, drivers, trucks, routes, clients on their routes,
// separation stations, logistic data and transit equipment.
void TGeracao::Transporte()
{
    Tabela("tbCaixaTipo",
           {"cdCaixaTipo", "cdCaixaTipoStatus", "nmCaixaTipo", "Altura", "Largura", "Comprimento", "Volume",
            "Aproveitamento", "Peso", "Capacidade", "qtLacre", "vlUnitario", "Rastrear"},
           [&](TCargaEmMassa& c) {
               struct T
               {
                   const char* Nome;
                   int A, L, C, Peso, Cap, Lacres;
                   const char* Valor;
                   int Rastrear, Status;
               };
               // The first row must stay type 1 with these measures and this weight:
               // TipoCaixaPlastica names it, and Pedidos adds 30 * 40 * 60 and 1800 per box to the
               // load's totals without reading the table.
               const T tipos[] = {{"CAIXA PLÁSTICA RETORNÁVEL", 30, 40, 60, 1800, 25, 2, "38.90", 1, 1},
                                  {"CAIXA PLÁSTICA PEQUENA", 20, 30, 40, 900, 12, 1, "24.50", 1, 1},
                                  {"CAIXA TÉRMICA", 35, 40, 60, 2500, 20, 2, "120.00", 1, 1},
                                  {"CAIXA DE PAPELÃO", 30, 40, 50, 400, 15, 0, "3.20", 0, 2}};
               int codigo = 0;
               for (const T& t : tipos) {
                   c.Int(++codigo).Int(t.Status).Texto(t.Nome).Int(t.A).Int(t.L).Int(t.C).Int(t.A * t.L *
                                                                                              t.C);
                   c.Int(90).Int(t.Peso).Int(t.Cap).Int(t.Lacres).Texto(t.Valor).Int(t.Rastrear);
                   c.FimDaLinha();
               }
           });
    Tabela("tbCaixaMotivoRetirada", {"cdCaixaMotivoRetirada", "nmCaixaMotivoRetirada"},
           [&](TCargaEmMassa& c) {
               const char* motivos[] = {"QUEBRADA", "EXTRAVIADA", "DESCARTE POR DESGASTE"};
               int i = 0;
               for (const char* m : motivos) {
                   c.Int(++i).Texto(m);
                   c.FimDaLinha();
               }
           });
    FCaixas = static_cast<int>(Quantos(100000, 300));
    Tabela("tbCaixa", {"cdCaixa", "cdCaixaTipo", "cdCaixaStatus", "cdCaixaMotivoRetirada"},
           [&](TCargaEmMassa& c) {
               TAleatorio r(FSemente, fxCaixa);
               for (int i = 1; i <= FCaixas; ++i) {
                   const int64_t codigo = 500000 + i;
                   c.Int(codigo).Int(TipoCaixaPlastica);
                   // About one box in fifty is withdrawn, with one of the three reasons loaded
                   // just above. The others start at status 1 and enter the rotation from which
                   // the volumes take their boxes; Acertos corrects their status at the end.
                   if (r.Chance(0.02)) {
                       c.Int(4).Int(r.Entre(1, 3));
                   } else {
                       c.Int(1).Nulo();
                       FCaixasEmUso.push_back(static_cast<int>(codigo));
                   }
                   c.FimDaLinha();
               }
           });
    // Sized only now, when the number of boxes in rotation is known; both run parallel to
    // FCaixasEmUso.
    FStatusCaixa.assign(FCaixasEmUso.size(), 0);
    FDiaCaixa.assign(FCaixasEmUso.size(), 0);

    FTransportadoras = static_cast<int>(Quantos(30, 2));
    FMotoristas = static_cast<int>(Quantos(300, 4));
    FCaminhoes = static_cast<int>(Quantos(300, 4));
    // One sequence is shared by the tables from here to the clients. Their order is therefore part
    // of the data: an extra draw for a carrier changes the drivers, trucks, routes and clients
    // that follow.
    TAleatorio r(FSemente, fxCadastro, 10);
    Tabela("tbTransportadora", {"cdTransportadora", "nmTransportadora", "cdTransportadoraStatus"},
           [&](TCargaEmMassa& c) {
               for (int i = 1; i <= FTransportadoras; ++i) {
                   c.Int(i).Texto(std::string("TRANSPORTES ") + r.De(kSobrenomes) + ' ' + numero(i, 3) +
                                  " LTDA");
                   // Carriers 9, 19 and 29 get status 2. At S and M there are fewer than nine, so
                   // all have status 1.
                   c.Int(i % 10 == 9 ? 2 : 1);
                   c.FimDaLinha();
               }
           });
    Tabela("tbTransportadoraMotorista",
           {"cdMotorista", "nmMotorista", "CPF", "cdMotoristaStatus", "cdTransportadora"},
           [&](TCargaEmMassa& c) {
               for (int i = 1; i <= FMotoristas; ++i) {
                   // Spreads the numbers over nine digits without a draw. Driver 1 gives 100007919
                   // and so 100.007.919-01, the last two digits being the row number modulo 100.
                   const std::string d = numero(100000000LL + i * 7919LL % 899999999LL, 9);
                   c.Int(i).Texto(pessoa(r));
                   c.Texto(d.substr(0, 3) + '.' + d.substr(3, 3) + '.' + d.substr(6, 3) + '-' +
                           numero(i % 100, 2));
                   // Drivers go round the carriers in turn, as the trucks do below, so each
                   // carrier has some and the foreign key always finds one.
                   c.Int(1).Int(1 + (i - 1) % FTransportadoras);
                   c.FimDaLinha();
               }
           });
    Tabela("tbTransportadoraMotoristaTelefone", {"cdMotorista", "Telefone", "Observacao"},
           [&](TCargaEmMassa& c) {
               for (int i = 1; i <= FMotoristas; ++i)
                   for (int k = 0; k < 1 + i % 2; ++k) {
                       // Drivers with an odd code have a second telephone, marked RECADO; the
                       // others have just the first.
                       c.Int(i).Texto("(19) 9" + numero(r.Entre(1000, 9999), 4) + '-' +
                                      numero(r.Entre(0, 9999), 4));
                       c.Texto(k == 0 ? "CELULAR" : "RECADO");
                       c.FimDaLinha();
                   }
           });
    Tabela("tbTransportadoraCaminhao",
           {"cdCaminhao", "nmCaminhao", "Placa", "Altura", "Largura", "Comprimento", "Volume",
            "Aproveitamento", "Capacidade", "cdCaminhaoStatus", "cdTransportadora"},
           [&](TCargaEmMassa& c) {
               const char* modelos[] = {"VUC", "TOCO", "TRUCK", "3/4"};
               for (int i = 1; i <= FCaminhoes; ++i) {
                   const int m = i % 4;
                   // Measures depend on the code modulo 4: for 2 they are 240 by 230 by 750.
                   // Acertos repeats these formulas, and the capacity below, to fill the load
                   // snapshots, so a change here has to be made there too.
                   const int a = 220 + 10 * m, l = 220 + 5 * m, comp = 450 + 150 * m;
                   std::string placa;
                   placa += static_cast<char>('A' + r.Entre(0, 25));
                   placa += static_cast<char>('A' + r.Entre(0, 25));
                   placa += static_cast<char>('A' + r.Entre(0, 25));
                   placa += '-' + numero(i % 10000, 4);
                   c.Int(i).Texto(std::string(modelos[m]) + ' ' + numero(i, 3)).Texto(placa);
                   c.Int(a).Int(l).Int(comp).Int(static_cast<int64_t>(a) * l * comp).Int(85);
                   c.Int(3000000LL + 2000000LL * m).Int(1).Int(1 + (i - 1) % FTransportadoras);
                   c.FimDaLinha();
               }
           });
    const int rotas = static_cast<int>(Quantos(300, 4));
    Tabela("tbRota", {"cdRota", "nmRota", "cdRotaStatus", "cdCaixaTipo", "cdMotorista", "cdCaminhao"},
           [&](TCargaEmMassa& c) {
               for (int i = 1; i <= rotas; ++i) {
                   // Routes take drivers and trucks in turn. The same values stay in FRotas,
                   // because most loads later use their route's own driver and truck.
                   const TRota rota{1 + (i - 1) % FMotoristas, 1 + (i - 1) % FCaminhoes, 1};
                   FRotas.push_back(rota);
                   c.Int(i).Texto(std::string("ROTA ") + numero(i, 3) + " - " + r.De(kCidades));
                   c.Int(1).Int(rota.CaixaTipo).Int(rota.Motorista).Int(rota.Caminhao);
                   c.FimDaLinha();
               }
           });
    FClientes = static_cast<int>(Quantos(15000, 30));
    Tabela("tbCliente", {"cdCliente", "nmCliente", "cdRota", "OrdemRota"}, [&](TCargaEmMassa& c) {
        // Clients in code order take the next place on their route: 1, 2, 3... per route.
        std::vector<int> ordem(FRotas.size() + 1, 0);
        for (int i = 1; i <= FClientes; ++i) {
            // Every fiftieth client is on no route; its orders go on no load and take their status
            // from their age. The route is stored in code order, so FRotaDoCliente is read with
            // the client's code minus 1.
            const int rota = i % 50 == 0 ? 0 : 1 + r.Entre(0, static_cast<int>(FRotas.size()) - 1);
            FRotaDoCliente.push_back(rota);
            c.Int(i).Texto(std::string(i % 3 ? "DROGARIA " : "FARMÁCIA ") + r.De(kSobrenomes) + " - LOJA " +
                           numero(i, 5));
            c.Int(rota).Int(rota ? ++ordem[static_cast<std::size_t>(rota)] : 0);
            c.FimDaLinha();
        }
    });
    const int estacoes = static_cast<int>(Quantos(20, 2));
    Tabela("tbEstacao", {"cdEstacao", "nrEstacao", "nmEstacao"}, [&](TCargaEmMassa& c) {
        for (int i = 1; i <= estacoes; ++i) {
            c.Int(i).Texto(numero(i, 2)).Texto("10.0.0." + std::to_string(100 + i));
            c.FimDaLinha();
        }
    });
    Tabela("tbEstacaoCliente", {"cdEstacao", "cdCliente", "Cor"}, [&](TCargaEmMassa& c) {
        // Each station's first client is still white; the others get colours of their own
        // (a multiple of an odd number is distinct for every count below 2^24), never white.
        std::vector<int> clientesDaEstacao(static_cast<std::size_t>(estacoes) + 1, 0);
        // Clients 1, 8, 15 and so on, each at station 1 + code % stations. Pedidos repeats this
        // rule to find the last separation of each station, so both must change together.
        for (int i = 1; i <= FClientes; i += 7) {
            const int estacao = 1 + i % estacoes;
            const int n = clientesDaEstacao[static_cast<std::size_t>(estacao)]++;
            int cor =
                n == 0 ? 16777215 : static_cast<int>((static_cast<uint32_t>(n) * 0x9E3779u) & 0xFFFFFFu);
            // An odd multiplier gives 0 modulo 2 to the 24th only when n itself is a multiple of
            // that power, so black is not used by another client and can replace a computed white.
            if (n > 0 && cor == 16777215)
                cor = 0;
            c.Int(estacao).Int(i).Int(cor);
            c.FimDaLinha();
        }
    });
    Tabela("TbEnderecoDadosLogistico",
           {"Codigo", "Sequencia", "Descricao", "Peso", "ValidaPeso", "Altura", "Largura", "Comprimento",
            "Status"},
           [&](TCargaEmMassa& c) {
               c.Int(1).Int(1).Texto("PALETE PBR").Int(1200000).Int(1).Int(150).Int(100).Int(120).Int(1);
               c.FimDaLinha();
               c.Int(3).Int(2).Texto("FLOW RACK GAVETA").Int(15000).Int(0).Int(30).Int(40).Int(60).Int(1);
               c.FimDaLinha();
           });
    Tabela("TbEquiptoTransitavel", {"CdEquipto", "NmEquipto", "QtdeCxa", "CdCaixaTipo"},
           [&](TCargaEmMassa& c) {
               for (int i = 0; i < 4; ++i) {
                   c.Int(1 + 2 * i)
                       .Texto("CARRINHO DE SEPARAÇÃO " + numero(i + 1, 2))
                       .Int(8)
                       .Int(TipoCaixaPlastica);
                   c.FimDaLinha();
               }
           });
}

// One receipt, rebuilt the same way by every pass. Lots are numbered in receipt order.
void TGeracao::MontarEntrada(int indice, TEntrada& e, int& proximoLote)
{
    // Receives a receipt object that is reused from call to call, so each field is set again and
    // the lines are cleared. The lot counter is the one thing carried from receipt to receipt,
    // which is why receipts have to be built from the first one in order.
    TAleatorio r(FSemente, fxEntrada, static_cast<uint64_t>(indice));
    e.Codigo = 200001 + indice;
    // Spreads the receipts evenly over the days. With the 1000 receipts of S, index 0 falls on day
    // 0 and index 999 on 999 * 365 / 1000 = 364, never beyond the last day.
    e.Dia = static_cast<int>(static_cast<int64_t>(indice) * Dias / FEntradas);
    const double u = r.Real();
    // Cumulative thresholds: 88 in a hundred receipts are type 1, five type 2, three type 3 and
    // four type 4.
    e.Tipo = u < 0.88 ? 1 : u < 0.93 ? 2 : u < 0.96 ? 3 : 4;
    // The last days hold cross-docking receipts and open receipts (two in five) at every scale.
    const bool recente = e.Dia >= Dias - 3;
    if (recente && indice % 5 == 3)
        e.Tipo = 2;
    e.Fornecedor = r.Entre(1, FFornecedores);
    // Open receipts exist on the last two days alone. At S these hold indexes 995 to 999: 995 and
    // 996 stay open, and 998 was turned into cross docking above.
    e.Status = recente && e.Dia >= Dias - 2 && indice % 5 < 2 ? 1 : 2;
    e.Usuario = Operador(r);
    e.Hora = r.Entre(6 * 3600, 18 * 3600);
    e.MotivoSegregado = e.Tipo == 3 ? r.Entre(1, 4) : 0;
    const int linhas = r.Cauda(5, 20);
    e.Linhas.clear();
    for (int k = 0; k < linhas; ++k) {
        int produto = Sortear(r, FRecebimento);
        // A store return goes to the products' picking addresses: finishing it refuses a
        // product without one, so its lines are drawn among the products that have one.
        for (int tentativa = 0;
             e.Tipo == 4 && !FProdutos[static_cast<std::size_t>(produto)].Picking && tentativa < 16;
             ++tentativa)
            produto = Sortear(r, FRecebimento);
        // After 16 redraws without luck the line is dropped. A store return can therefore end with
        // fewer lines than drawn, or in principle none, which contando and the line loops allow
        // for.
        if (e.Tipo == 4 && !FProdutos[static_cast<std::size_t>(produto)].Picking)
            continue;
        // A repeated product is skipped and not drawn again, so popular products shorten the
        // receipt slightly. The line's key in the database is the receipt and the product.
        bool repetido = false;
        for (const TEntradaLinha& l : e.Linhas)
            repetido = repetido || l.Produto == produto;
        if (repetido)
            continue;
        TEntradaLinha linha;
        linha.Produto = produto;
        const TProduto& p = FProdutos[static_cast<std::size_t>(produto)];
        const int lotes = r.Chance(0.2) ? 2 : 1;
        for (int j = 0; j < lotes; ++j) {
            TEntradaLote l;
            l.Lote = proximoLote++;
            // Two random letters and the lot's number in six digits. The number alone makes the
            // name unique, which matters where tables name the lot by its text.
            l.Nome = std::string(1, static_cast<char>('A' + r.Entre(0, 25))) +
                     static_cast<char>('A' + r.Entre(0, 25)) + numero(l.Lote, 6);
            // Whole packages, 5 to 100 of them, or 20 to 2000 single units when the product has no
            // package. The smallest amount is 20, so the shares taken off below leave a good part
            // of the lot accepted.
            l.Nota = p.Embalagem * (p.Embalagem > 1 ? r.Entre(5, 100) : r.Entre(20, 2000));
            l.Segregado = 0;
            l.Devolvido = 0;
            l.MotivoSeg = 0;
            l.MotivoDev = 0;
            // Three checked lots in a hundred have a segregated share of a fifth to a twentieth:
            // 600 units with divisor 10 give 60. Open receipts have nothing decided yet, so the
            // test on the status comes first and no draw is made.
            if (e.Status == 2 && r.Chance(0.03)) {
                l.Segregado = std::max(1, l.Nota / r.Entre(5, 20));
                l.MotivoSeg = r.Entre(1, 4);
            }
            if (e.Status == 2 && r.Chance(0.02)) {
                l.Devolvido = std::max(1, l.Nota / r.Entre(5, 20));
                l.MotivoDev = r.Entre(1, 4);
            }
            l.Aceito = e.Status == 2 ? std::max(0, l.Nota - l.Segregado - l.Devolvido) : 0;
            // A damage receipt finishes with divergence allowed: every lot is counted with its
            // invoice units as segregated under the receipt's own reason.
            if (e.Status == 2 && e.Tipo == 3) {
                l.Segregado = l.Nota;
                l.MotivoSeg = e.MotivoSegregado;
                l.Devolvido = 0;
                l.MotivoDev = 0;
                l.Aceito = 0;
            }
            const int64_t hoje = FDia0 + Dias - 1;
            // Expiry is drawn around the end date, not the receipt: eight in a hundred lots have
            // already expired, fifteen expire within 180 days and the others later. This keeps the
            // expiry windows filled whatever the age of the lot.
            const double v = r.Real();
            l.Vencimento = v < 0.08   ? hoje - r.Entre(1, 300)
                           : v < 0.23 ? hoje + r.Entre(1, 180)
                                      : hoje + r.Entre(181, 1100);
            l.Fabricacao = FDia0 + e.Dia - r.Entre(30, 540);
            // An early expiry can fall before the drawn manufacture. A lot received on day 300 and
            // made on day 270 may expire on day 64; its manufacture is then moved to 200 to 700
            // days before that expiry.
            if (l.Vencimento <= l.Fabricacao)
                l.Fabricacao = l.Vencimento - r.Entre(200, 700);
            linha.Lotes.push_back(l);
        }
        e.Linhas.push_back(std::move(linha));
    }
}

void TGeracao::PercorrerEntradas(const std::function<void(const TEntrada&)>& f)
{
    // The same object is passed each time, so a callback must copy whatever it wants to keep.
    // Every pass starts again at receipt 0 and lot 1, which gives each lot the same number in all
    // tables.
    TEntrada e;
    int proximoLote = 1;
    for (int i = 0; i < FEntradas; ++i) {
        MontarEntrada(i, e, proximoLote);
        f(e);
    }
}

// Receipts with their lines, invoice lots, the lots they created and their counts.
void TGeracao::Entradas()
{
    // The count has to be known before the first pass, because MontarEntrada divides by it to find
    // the day.
    FEntradas = static_cast<int>(Quantos(100000, 60));
    // A pass that writes nothing: it records one entry per lot in numbering order, so lot n is at
    // index n - 1. Since days rise with the receipts, lots are also in order of day.
    PercorrerEntradas([&](const TEntrada& e) {
        for (const TEntradaLinha& l : e.Linhas)
            for (const TEntradaLote& x : l.Lotes)
                FLotes.push_back({l.Produto, e.Dia, e.Tipo, x.Aceito});
    });
    // The lots of each product, in receipt order.
    FLotesInicio.assign(FProdutos.size() + 1, 0);
    // A counting sort. If lots 1, 2 and 3 belong to products 0, 2 and 0 of three, the counts
    // shifted by one become the limits 0, 2, 2, 3 and the list becomes 1, 3, 2. Each product's
    // lots stay in receipt order.
    for (const TLote& l : FLotes)
        ++FLotesInicio[static_cast<std::size_t>(l.Produto) + 1];
    for (std::size_t i = 1; i < FLotesInicio.size(); ++i)
        FLotesInicio[i] += FLotesInicio[i - 1];
    FLotesPorProduto.assign(FLotes.size(), 0);
    {
        // A working copy of the starting points, one per product, moved forward as lots are
        // placed; FLotesInicio itself must keep the limits.
        std::vector<int> pos(FLotesInicio.begin(), FLotesInicio.end() - 1);
        for (std::size_t i = 0; i < FLotes.size(); ++i)
            FLotesPorProduto[static_cast<std::size_t>(pos[static_cast<std::size_t>(FLotes[i].Produto)]++)] =
                static_cast<int>(i) + 1;
    }

    Tabela("tbLote", {"CdLote", "cdProduto", "nmLote", "dtFabricacao", "dtVencimento"},
           [&](TCargaEmMassa& c) {
               PercorrerEntradas([&](const TEntrada& e) {
                   for (const TEntradaLinha& l : e.Linhas)
                       for (const TEntradaLote& x : l.Lotes) {
                           c.Int(x.Lote)
                               .Int(FProdutos[static_cast<std::size_t>(l.Produto)].Codigo)
                               .Texto(x.Nome);
                           c.Data(x.Fabricacao).Data(x.Vencimento);
                           c.FimDaLinha();
                       }
               });
           });
    Tabela("tbEntrada",
           {"cdEntrada", "dtEntrada", "nrNotaFiscal", "dtNotaFiscal", "dtConferencia", "cdEntradaTipo",
            "cdEntradaStatus", "cdImpressaoStatus", "cdFornecedor", "cdSegregadoMotivo", "DtChegadaCarga",
            "HrChegadaCarga", "TpMarcacao"},
           [&](TCargaEmMassa& c) {
               PercorrerEntradas([&](const TEntrada& e) {
                   // Arrival as seconds since day 0. The check is dated three hours later, and the
                   // movements and integration rows use the same offset, so the tables agree on
                   // when a receipt was finished.
                   const int64_t t = static_cast<int64_t>(e.Dia) * 86400 + e.Hora;
                   c.Int(e.Codigo);
                   c.Data(FDia0 + e.Dia).Texto(numero(e.Codigo * 37LL % 1000000, 6));
                   c.Data(FDia0 + e.Dia - 1);
                   if (e.Status == 2)
                       Instante(c, t + 3 * 3600);
                   else
                       c.Nulo();
                   // The printing status is 0 while the receipt is open, 1 for those checked in
                   // the last seven days and 2 for older ones.
                   c.Int(e.Tipo)
                       .Int(e.Status)
                       .Int(e.Status == 2 ? (e.Dia >= Dias - 7 ? 1 : 2) : 0)
                       .Int(e.Fornecedor);
                   if (e.MotivoSegregado)
                       c.Int(e.MotivoSegregado);
                   else
                       c.Nulo();
                   // One receipt in three has its truck's arrival noted. The three columns are
                   // filled or left empty together.
                   if (e.Codigo % 3 == 0) {
                       c.Data(FDia0 + e.Dia).Hora(e.Hora).Int(1);
                   } else {
                       c.Nulo().Nulo().Nulo();
                   }
                   c.FimDaLinha();
               });
           });
    Tabela("tbEntradaProduto",
           {"cdEntrada", "cdProduto", "qtNotaFiscal", "qtEntrada", "qtSegregada", "qtDevolvida", "DtConfIni",
            "HrInicio"},
           [&](TCargaEmMassa& c) {
               PercorrerEntradas([&](const TEntrada& e) {
                   for (const TEntradaLinha& l : e.Linhas) {
                       int nota = 0, aceito = 0, seg = 0, dev = 0;
                       for (const TEntradaLote& x : l.Lotes) {
                           nota += x.Nota;
                           aceito += x.Aceito;
                           seg += x.Segregado;
                           dev += x.Devolvido;
                       }
                       // An open receipt being counted: its line sums are those of the working
                       // rows written below (half of each lot accepted, a damaged unit on the
                       // first line, a returned one on the last).
                       if (contando(e)) {
                           // Halves lot by lot, as the working table does: lots of 5 and 7 units
                           // give 2 + 3 = 5, while half of the total would be 6 and would disagree
                           // with the rows.
                           aceito = 0;
                           for (const TEntradaLote& x : l.Lotes)
                               aceito += x.Nota / 2;
                           // The address of the line tells whether it is the first or the last. On
                           // a receipt with a single line both hold, so it gets one damaged and
                           // one returned unit.
                           seg = &l == &e.Linhas.front() ? 1 : 0;
                           dev = &l == &e.Linhas.back() ? 1 : 0;
                       }
                       c.Int(e.Codigo).Int(FProdutos[static_cast<std::size_t>(l.Produto)].Codigo).Int(nota);
                       if (e.Status == 2 || contando(e)) {
                           // A sum of zero is written as NULL. Each branch adds exactly one
                           // column, as the loader counts them and refuses a row that is short.
                           aceito ? c.Int(aceito) : c.Nulo();
                           seg ? c.Int(seg) : c.Nulo();
                           dev ? c.Int(dev) : c.Nulo();
                           c.Data(FDia0 + e.Dia).Hora(e.Hora + 1800);
                       } else {
                           c.Nulo().Nulo().Nulo().Nulo().Nulo();
                       }
                       c.FimDaLinha();
                   }
               });
           });
    Tabela("tbEntradaProdutoLote",
           {"cdEntrada", "cdProduto", "nmLote", "qtNotaFiscal", "dtFabricacao", "dtVencimento"},
           [&](TCargaEmMassa& c) {
               PercorrerEntradas([&](const TEntrada& e) {
                   for (const TEntradaLinha& l : e.Linhas)
                       for (const TEntradaLote& x : l.Lotes) {
                           c.Int(e.Codigo)
                               .Int(FProdutos[static_cast<std::size_t>(l.Produto)].Codigo)
                               .Texto(x.Nome);
                           c.Int(x.Nota).Data(x.Fabricacao).Data(x.Vencimento);
                           c.FimDaLinha();
                       }
               });
           });
    // Stored counts of the checked receipts and working counts of the open ones being counted.
    for (const bool conferida : {true, false}) {
        // Both tables have the same columns, so one body fills them: the stored counts of checked
        // receipts in the first round, the running counts of open ones in the second.
        Tabela(conferida ? "tbEntradaLote" : "tbEntradaConferenciaLote",
               {"cdEntrada", "cdLote", "cdUsuario", "qtEntrada", "DtConfIni", "HrInicio", "DtConfFin",
                "HrFinal", "CdUsuarioAuth", "PrintEan"},
               [&](TCargaEmMassa& c) {
                   PercorrerEntradas([&](const TEntrada& e) {
                       // Counting began on one open receipt in two.
                       if (conferida ? e.Status != 2 : !contando(e))
                           return;
                       for (const TEntradaLinha& l : e.Linhas)
                           for (const TEntradaLote& x : l.Lotes) {
                               // Finishing keeps only the lots with accepted units.
                               if (conferida && x.Aceito <= 0)
                                   continue;
                               c.Int(e.Codigo).Int(x.Lote).Int(e.Usuario);
                               c.Int(conferida ? x.Aceito : x.Nota / 2);
                               c.Data(FDia0 + e.Dia).Hora(e.Hora + 1800);
                               // A count records its first and its last moment.
                               c.Data(FDia0 + e.Dia).Hora(e.Hora + (conferida ? 2 * 3600 : 1800));
                               c.Int(0).Int(x.Lote % 5 == 0 ? 1 : 0);
                               c.FimDaLinha();
                           }
                   });
               });
    }
    // Working counts of the open receipts being counted: a damaged unit on the first line, a
    // returned one on the last.
    for (const bool segregado : {true, false}) {
        Tabela(segregado ? "tbEntradaConferenciaSegregado" : "tbEntradaConferenciaDevolucao",
               {"cdEntrada", "cdLote", "cdUsuario", segregado ? "cdSegregadoMotivo" : "cdDevolucaoMotivo",
                segregado ? "qtSegregada" : "qtDevolvida"},
               [&](TCargaEmMassa& c) {
                   PercorrerEntradas([&](const TEntrada& e) {
                       if (!contando(e))
                           return;
                       // The same choice of lines as in the sums of tbEntradaProduto, always on
                       // the line's first lot. If one side changes, the other has to follow.
                       const TEntradaLinha& l = segregado ? e.Linhas.front() : e.Linhas.back();
                       c.Int(e.Codigo).Int(l.Lotes.front().Lote).Int(e.Usuario).Int(segregado ? 1 : 2).Int(1);
                       c.FimDaLinha();
                   });
               });
    }
    Tabela("tbEntradaSegregado", {"cdEntrada", "cdLote", "cdUsuario", "cdSegregadoMotivo", "qtSegregada"},
           [&](TCargaEmMassa& c) {
               PercorrerEntradas([&](const TEntrada& e) {
                   for (const TEntradaLinha& l : e.Linhas)
                       for (const TEntradaLote& x : l.Lotes)
                           if (x.Segregado) {
                               // Zero on open receipts, so these rows come from checked ones
                               // alone. A damage receipt has one for each of its lots.
                               c.Int(e.Codigo).Int(x.Lote).Int(e.Usuario).Int(x.MotivoSeg).Int(x.Segregado);
                               c.FimDaLinha();
                           }
               });
           });
    Tabela("tbEntradaDevolucao", {"cdEntrada", "cdLote", "cdUsuario", "cdDevolucaoMotivo", "qtDevolvida"},
           [&](TCargaEmMassa& c) {
               PercorrerEntradas([&](const TEntrada& e) {
                   for (const TEntradaLinha& l : e.Linhas)
                       for (const TEntradaLote& x : l.Lotes)
                           if (x.Devolvido) {
                               c.Int(e.Codigo).Int(x.Lote).Int(e.Usuario).Int(x.MotivoDev).Int(x.Devolvido);
                               c.FimDaLinha();
                           }
               });
           });
    Tabela("tbEntradaLoteValidadeMinima",
           {"cdEntrada", "cdLote", "cdUsuario", "dtVencimento", "dtValidadeMinima"}, [&](TCargaEmMassa& c) {
               PercorrerEntradas([&](const TEntrada& e) {
                   // A record of the lots accepted although they expired within 180 days of
                   // receipt. Lots already expired on that day and lots with nothing accepted are
                   // left out.
                   if (e.Status != 2)
                       return;
                   for (const TEntradaLinha& l : e.Linhas)
                       for (const TEntradaLote& x : l.Lotes)
                           if (x.Aceito > 0 && x.Vencimento > FDia0 + e.Dia &&
                               x.Vencimento < FDia0 + e.Dia + 180) {
                               c.Int(e.Codigo).Int(x.Lote).Int(e.Usuario).Data(x.Vencimento);
                               c.Data(FDia0 + e.Dia + 180);
                               c.FimDaLinha();
                           }
               });
           });
    Tabela("tbIntegracaoEntradaRetorno", {"cdEntrada", "dtCadastro", "dtProcessamento"},
           [&](TCargaEmMassa& c) {
               PercorrerEntradas([&](const TEntrada& e) {
                   if (e.Status != 2)
                       return;
                   const int64_t t = static_cast<int64_t>(e.Dia) * 86400 + e.Hora + 3 * 3600;
                   c.Int(e.Codigo);
                   Instante(c, t);
                   Instante(c, t + 60);
                   c.FimDaLinha();
               });
           });
}

// Where the lots are now: waiting area, cross docking, segregated, picking and pallet
// addresses. Reservations of open volumes are added to these rows later.
void TGeracao::PlanejarEstoque()
{
    TAleatorio r(FSemente, fxEstoque);
    const int hoje = Dias - 1;
    std::vector<std::vector<int>> porProduto(FProdutos.size());
    // Adds a stock row and notes it under its product. The order of the calls below becomes the
    // order of each product's rows, and MontarPedido takes the first row that fits: picking, then
    // pallets, then the areas. A quantity of zero or less adds nothing.
    auto incluir = [&](int lote, int endereco, int tipo, int motivo, int qt) {
        if (qt <= 0)
            return;
        FEstoque.push_back({lote, endereco, tipo, motivo, qt, 0});
        porProduto[static_cast<std::size_t>(FLotes[static_cast<std::size_t>(lote) - 1].Produto)].push_back(
            static_cast<int>(FEstoque.size()) - 1);
    };
    // Picking addresses first: each product's newest stored lot, sometimes the one before.
    for (std::size_t p = 0; p < FProdutos.size(); ++p) {
        const TProduto& prod = FProdutos[p];
        if (!prod.Picking)
            continue;
        int achados = 0;
        // Walks the product's lots from the newest back and takes at most two, the second with a
        // chance of three in ten. The newest fills the address between its minimum and maximum;
        // the amount is chosen for the address, not from what the lot received.
        for (int k = FLotesInicio[p + 1] - 1; k >= FLotesInicio[p] && achados < 2; --k) {
            const int lote = FLotesPorProduto[static_cast<std::size_t>(k)];
            const TLote& l = FLotes[static_cast<std::size_t>(lote) - 1];
            if (l.TipoEntrada != 1 || l.Dia > hoje - 2 || l.Aceito <= 0)
                continue;
            if (achados == 1 && !r.Chance(0.3))
                break;
            incluir(lote, prod.Picking, 4, 0,
                    achados == 0 ? r.Entre(prod.Minimo, prod.Maximo) : r.Entre(1, prod.Minimo));
            ++achados;
        }
    }
    // Pallet addresses: the lots received in the last four months, newest first.
    std::vector<int> recentes;
    // Lot numbers follow the days, so the first lot that is too old ends the search. Lots of the
    // last two days are left out because they are still in the waiting area.
    for (int lote = static_cast<int>(FLotes.size()); lote >= 1; --lote) {
        const TLote& l = FLotes[static_cast<std::size_t>(lote) - 1];
        if (l.Dia < hoje - 120)
            break;
        if (l.TipoEntrada == 1 && l.Dia <= hoje - 2 && l.Aceito > 0)
            recentes.push_back(lote);
    }
    // One counter runs over the lots for all pallets, so a lot is placed on at most one pallet
    // address. When the lots run out, the remaining addresses stay empty.
    std::size_t proximo = 0;
    for (const int endereco : FPallets) {
        if (recentes.empty() || !r.Chance(0.85))
            continue;
        const int quantos = r.Chance(0.1) ? 2 : 1;
        for (int k = 0; k < quantos && proximo < recentes.size(); ++k) {
            const int lote = recentes[proximo++];
            const TLote& l = FLotes[static_cast<std::size_t>(lote) - 1];
            // Between 30 and 100 percent of the accepted units remain, at least one.
            incluir(lote, endereco, 4, 0, std::max(1, static_cast<int>(l.Aceito * (0.3 + 0.7 * r.Real()))));
        }
    }
    // Areas, from the receipts of the last days.
    PercorrerEntradas([&](const TEntrada& e) {
        if (e.Status != 2)
            return;
        for (const TEntradaLinha& linha : e.Linhas) {
            const TProduto& prod = FProdutos[static_cast<std::size_t>(linha.Produto)];
            for (const TEntradaLote& x : linha.Lotes) {
                // The day limits meet without overlapping: a normal lot of day 362 can be at an
                // address, one of day 363 or 364 is in the waiting area, so no unit of it is in
                // both places.
                if (e.Tipo == 1 && e.Dia >= hoje - 1)
                    incluir(x.Lote, 0, 1, 0, x.Aceito);
                else if (e.Tipo == 2 && e.Dia >= hoje - 2)
                    incluir(x.Lote, 0, 2, 0, x.Aceito);
                else if (e.Tipo == 3 && e.Dia >= hoje - 60)
                    incluir(x.Lote, 0, 3, e.MotivoSegregado, x.Segregado);
                else if (e.Tipo == 4 && e.Dia >= hoje - 30 && prod.Picking)
                    incluir(x.Lote, prod.Picking, 6, 0, x.Aceito);
                // Damaged units of ordinary receipts stay segregated for 30 days. Type 3 is
                // excluded because its whole quantity has just been added above.
                if (e.Tipo != 3 && x.Segregado && e.Dia >= hoje - 30)
                    incluir(x.Lote, 0, 3, x.MotivoSeg, x.Segregado);
            }
        }
    });
    // Flattens the lists per product into one array with its limits, the same layout as the lots.
    // From here on no row may be added to FEstoque, since the indexes kept by orders and products
    // refer to it.
    FEstoqueInicio.assign(FProdutos.size() + 1, 0);
    for (std::size_t p = 0; p < FProdutos.size(); ++p) {
        FEstoqueInicio[p + 1] = FEstoqueInicio[p] + static_cast<int>(porProduto[p].size());
        FEstoquePorProduto.insert(FEstoquePorProduto.end(), porProduto[p].begin(), porProduto[p].end());
    }
}

// Loads: every route is loaded every few days, about fifty loads a day at L (three at least).
// Older loads are delivered.
void TGeracao::PlanejarCargas()
{
    const int rotas = static_cast<int>(FRotas.size());
    const int porDia = static_cast<int>(std::max<int64_t>(3, std::llround(50 * FEscala.Fator)));
    // Days between two loads of a route. L has 300 routes and 50 loads a day, M 30 and 5, which
    // both give 6; S has 4 routes and 3 loads, so 1, and each route is loaded daily.
    FIntervaloCarga = std::max(1, rotas / porDia);
    // A table by day and route, with column 0 unused because routes start at 1. Zero means no
    // load; other values are the load's code, equal to its index plus 1.
    FCargaDe.assign(static_cast<std::size_t>(Dias) * static_cast<std::size_t>(rotas + 1), 0);
    TAleatorio r(FSemente, fxCarga);
    for (int dia = 0; dia < Dias; ++dia) {
        int hojeNoDia = 0;
        for (int rota = 1; rota <= rotas; ++rota) {
            // Shifts each route by its number so that the loads spread over the days. With an
            // interval of 6, route 1 is loaded on days 5, 11, 17 and so on. MontarPedido uses the
            // same test to find an order's load.
            if ((dia + rota) % FIntervaloCarga != 0)
                continue;
            TCarga c;
            c.Codigo = static_cast<int>(FCargas.size()) + 1;
            c.Dia = dia;
            c.Rota = rota;
            // Yesterday's loads are being loaded or on their way, today's waiting or being checked.
            c.Status = dia < Dias - 2 ? 7 : dia == Dias - 2 ? 4 + hojeNoDia % 3 : 1 + hojeNoDia % 3;
            ++hojeNoDia;
            const TRota& rt = FRotas[static_cast<std::size_t>(rota) - 1];
            // Nine loads in ten keep the route's own driver and truck; the others draw one among
            // all.
            c.Motorista = r.Chance(0.9) ? rt.Motorista : r.Entre(1, FMotoristas);
            c.Caminhao = r.Chance(0.9) ? rt.Caminhao : r.Entre(1, FCaminhoes);
            FCargas.push_back(c);
            FCargaDe[static_cast<std::size_t>(dia) * static_cast<std::size_t>(rotas + 1) +
                     static_cast<std::size_t>(rota)] = c.Codigo;
        }
    }
    Tabela("tbCarga",
           {"cdCarga", "cdCargaStatus", "cdRota", "cdMotorista", "cdCaminhao", "dtInicial", "dtFinal",
            "dtExpedicao", "VolumeCaminhao", "CapacidadeCaminhao", "VolumeCarga", "PesoCarga"},
           [&](TCargaEmMassa& c) {
               for (const TCarga& k : FCargas) {
                   c.Int(k.Codigo).Int(k.Status).Int(k.Rota).Int(k.Motorista).Int(k.Caminhao);
                   // The load collects orders from the day after the route's previous one up to
                   // its own day: with an interval of 6, the load of day 11 covers days 6 to 11.
                   c.Data(FDia0 + k.Dia - FIntervaloCarga + 1).Data(FDia0 + k.Dia);
                   if (k.Status >= 6)
                       c.DataHora(FDia0 + k.Dia, 18 * 3600 + 30 * 60);
                   else
                       c.Nulo();
                   // The snapshot of loads at 5 and above is written once their volumes are known.
                   c.Nulo().Nulo().Nulo().Nulo();
                   c.FimDaLinha();
               }
           });
    Tabela("tbCargaCliente", {"cdCarga", "cdCliente"}, [&](TCargaEmMassa& c) {
        // Groups the clients once instead of searching them for each load. Place 0 gathers those
        // on no route and is not used, as a load's route is at least 1.
        std::vector<std::vector<int>> clientes(FRotas.size() + 1);
        for (int i = 0; i < FClientes; ++i)
            clientes[static_cast<std::size_t>(FRotaDoCliente[static_cast<std::size_t>(i)])].push_back(i + 1);
        for (const TCarga& k : FCargas)
            for (const int cli : clientes[static_cast<std::size_t>(k.Rota)]) {
                c.Int(k.Codigo).Int(cli);
                c.FimDaLinha();
            }
    });
    Tabela("tbCargaSetor", {"cdCarga", "cdEnderecoSetor"}, [&](TCargaEmMassa& c) {
        for (const TCarga& k : FCargas)
            for (int s = PrimeiroSetor; s < PrimeiroSetor + SetoresPicking; ++s) {
                c.Int(k.Codigo).Int(s);
                c.FimDaLinha();
            }
    });
    Tabela("tbCargaSaidaTipo", {"cdCarga", "cdSaidaTipo"}, [&](TCargaEmMassa& c) {
        for (const TCarga& k : FCargas) {
            c.Int(k.Codigo).Int(1);
            c.FimDaLinha();
            c.Int(k.Codigo).Int(2);
            c.FimDaLinha();
        }
    });
    // Multiplying before dividing spreads the remainder. With the 15000 orders of S, day 0 holds
    // orders 0 to 40, the last day starts at 14958, and the final entry is exactly the total.
    FPedidos = Quantos(1500000, 1000);
    FPedidosAte.resize(Dias + 1);
    for (int d = 0; d <= Dias; ++d)
        FPedidosAte[static_cast<std::size_t>(d)] = FPedidos * d / Dias;
}

// One order with its lines, volumes and volume lots.
void TGeracao::MontarPedido(int64_t indice, int dia, TPedido& p)
{
    // Reads only planned data: clients, products, loads, lots and, of the stock, kind, lot and
    // address. It also advances the volume and box counters, so it gives the right codes only when
    // orders are built in order from the first, as PercorrerPedidos does.
    TAleatorio r(FSemente, fxPedido, static_cast<uint64_t>(indice));
    const int hoje = Dias - 1;
    const int idade = hoje - dia;
    p.Codigo = 1000001 + indice;
    p.Dia = dia;
    p.Cliente = r.Entre(1, FClientes);
    p.Tipo = r.Chance(0.05) ? 2 : 1;
    // Starts between 6:00 and 16:00. The steps that momento adds reach two and a half hours at
    // most, so the work up to expedition stays within the same day.
    p.Inicio = static_cast<int64_t>(dia) * 86400 + r.Entre(6 * 3600, 16 * 3600);
    p.Carga = 0;
    p.Itens.clear();
    p.Volumes.clear();
    p.Lotes.clear();

    // The order's lines: distinct products, the popular ones in many orders.
    const int linhas = r.Cauda(11, 60);
    // Draws by popularity and drops repeats, so an order can have fewer lines than drawn. The
    // first line is always kept, so there is at least one.
    for (int k = 0; k < linhas; ++k) {
        const int produto = Sortear(r, FPopularidade);
        bool repetido = false;
        for (const TItem& i : p.Itens)
            repetido = repetido || i.Produto == produto;
        if (repetido)
            continue;
        const TProduto& prod = FProdutos[static_cast<std::size_t>(produto)];
        // One line in five of a packaged product asks for one to three whole packages. The others
        // draw single units, which can also happen to be a multiple of the package and are then
        // treated as whole cases below.
        const int qt = prod.Embalagem > 1 && r.Chance(0.2) ? prod.Embalagem * r.Entre(1, 3) : r.Cauda(4, 40);
        p.Itens.push_back({produto, qt, 0, 0, 0});
    }

    // Where the order stands: its load's status, or its age when it is on none.
    const int rota = FRotaDoCliente[static_cast<std::size_t>(p.Cliente) - 1];
    int statusCarga = 0;
    if (rota) {
        // The order goes on the first load of its route on or after its day. With an interval of
        // 6, route 1 and an order of day 7, the search stops at day 11. Beyond the last day there
        // is no such load yet, and the order stays without one.
        int diaCarga = dia;
        while (diaCarga <= hoje && (diaCarga + rota) % FIntervaloCarga != 0)
            ++diaCarga;
        if (diaCarga <= hoje) {
            p.Carga = FCargaDe[static_cast<std::size_t>(diaCarga) * (FRotas.size() + 1) +
                               static_cast<std::size_t>(rota)];
            statusCarga = FCargas[static_cast<std::size_t>(p.Carga) - 1].Status;
        }
    }
    // About one order in a hundred is cancelled; one in twenty of the last two days', so
    // that those days hold orders in every status at every scale.
    const bool cancelada = idade <= 1 ? indice % 20 == 7 : r.Chance(0.01);
    // The order leaves its load, but statusCarga keeps the load's status. The code below therefore
    // tests cancelada before it looks at statusCarga.
    if (cancelada)
        p.Carga = 0;
    // A level per order for the open ones (statuses 1 to 6), volumes around it.
    const int nivel = r.Entre(1, 6);
    // Some 15 in a hundred of today's orders on no load are left unprocessed. The draw comes last
    // in the condition, so it is made just for those orders and the sequences of the others do not
    // depend on it.
    p.Processado = !(idade == 0 && !p.Carga && !cancelada && r.Chance(0.15));
    // Whether the volume is scanned into its load's running phase, set with its status.
    bool lido = false;
    // Gives the status of the volume with index k and sets lido alongside, so the caller has to
    // read lido right after each call, before the next one overwrites it.
    auto statusVolume = [&](int k) {
        lido = false;
        if (cancelada)
            return 11;
        switch (statusCarga) {
        case 7:
            return 10;
        case 6:
            return 9;
        case 5:
            return 8;
        case 4:
            // Loading under way: every volume stays in expedition until the loading is
            // finished (then all become loaded at once); about half are scanned so far.
            lido = r.Proximo() % 2 != 0;
            return 7;
        case 3:
            return 7;
        case 2: {
            // Conference under way: the volumes in expedition are scanned, the ones still
            // checked are not.
            const int s = 6 + static_cast<int>(r.Proximo() % 2);
            lido = s == 7;
            return s;
        }
        case 1:
            // Level 3 gives the volumes 3, 4, 3, 4 and level 6 gives them all 6. Level 2 is kept
            // uniform because statusDaSaida yields 2 only when no volume is ahead of that status;
            // a mix of 2 and 3 would read as 3.
            return nivel == 2 ? 2 : std::min(6, nivel + (k % 2));
        default:
            break;
        }
        // An order without a route moves on by age alone: finished after two days, in transit
        // after one, open on the last day. One whose route has its next load still to come waits,
        // checked or in expedition, unless it is from today.
        if (rota == 0)
            return idade >= 2 ? 10 : idade == 1 ? 9 : (nivel == 2 ? 2 : std::min(6, nivel + (k % 2)));
        return idade >= 1 ? 6 + static_cast<int>(r.Proximo() % 2)
                          : (nivel == 2 ? 2 : std::min(6, nivel + (k % 2)));
    };

    if (p.Processado) {
        // Whole cases go to one closed-case volume; the rest is split over returnable boxes.
        int fracionadas = 0;
        bool fechada = false;
        for (const TItem& i : p.Itens) {
            const int emb = FProdutos[static_cast<std::size_t>(i.Produto)].Embalagem;
            // Decided by the quantity, whichever draw produced it. One such line is enough to open
            // the closed-case volume, which all of them share.
            if (emb > 1 && i.Quantidade % emb == 0)
                fechada = true;
            else
                ++fracionadas;
        }
        // One box for every six loose lines, rounded up: 7 lines give (7 + 5) / 6 = 2 boxes.
        const int caixas = fracionadas ? std::max(1, (fracionadas + 5) / 6) : 0;
        const int total = caixas + (fechada ? 1 : 0);
        for (int k = 0; k < total; ++k) {
            TVolume v;
            v.Codigo = FProximoVolume++;
            v.Numero = k + 1;
            // Boxes come first and the closed-case volume, when there is one, is the last, with
            // box type 0. The lines below find it at total - 1.
            v.CaixaTipo = k < caixas ? TipoCaixaPlastica : 0;
            v.Status = statusVolume(k);
            v.Lido = lido;
            v.Caixa = 0;
            // A box is taken from the moment separation starts. The counter goes round the boxes
            // in rotation, so the same box serves many volumes over the year, and its final status
            // depends on the last of them.
            if (v.CaixaTipo && v.Status >= 3 && v.Status != 11 && !FCaixasEmUso.empty()) {
                const std::size_t n = FProximaCaixa++ % FCaixasEmUso.size();
                v.Caixa = FCaixasEmUso[n];
            }
            v.Separador = Operador(r);
            v.Conferente = Operador(r);
            v.Expedidor = Operador(r);
            p.Volumes.push_back(v);
        }
        // A rare cancelled volume within a delivered order. It needs two volumes or more, so that
        // the remaining ones keep the order at status 5. It is done before the lines are
        // distributed, so those lines see it as cancelled.
        if (!cancelada && total >= 2 && statusCarga == 7 && r.Chance(0.005))
            p.Volumes.back().Status = 11;
        int proxCaixa = 0;
        for (std::size_t k = 0; k < p.Itens.size(); ++k) {
            TItem& i = p.Itens[k];
            const int emb = FProdutos[static_cast<std::size_t>(i.Produto)].Embalagem;
            // Whole cases go to the last volume; the loose lines are dealt round the boxes, so 7
            // lines over 2 boxes make 4 and 3. The maximum keeps the divisor at 1 or more.
            i.Volume = fechada && emb > 1 && i.Quantidade % emb == 0 ? total - 1
                                                                     : (proxCaixa++ % std::max(1, caixas));
            const TVolume& v = p.Volumes[static_cast<std::size_t>(i.Volume)];
            const bool separado = v.Status >= 4 && v.Status != 11;
            // Two separated lines in a hundred are short, by one unit up to the whole quantity.
            // Attended plus cut always gives back what was requested.
            i.Corte = separado && r.Chance(0.02) ? r.Entre(1, i.Quantidade) : 0;
            i.Atendida = separado ? i.Quantidade - i.Corte : 0;
            if (v.Status == 11)
                continue;
            const bool aberto = v.Status < 7;
            if (aberto) {
                // From the stock the product holds now: a cross-docking order from cross
                // docking, any other from picking, pallet or waiting area, in that order.
                int escolhido = -1;
                // Takes the first row of a fitting kind without looking at how much it holds. That
                // is enough, because the requested units are later added to the row as reserved,
                // so the written stock always covers its reservations.
                for (int s = FEstoqueInicio[static_cast<std::size_t>(i.Produto)];
                     s < FEstoqueInicio[static_cast<std::size_t>(i.Produto) + 1] && escolhido < 0; ++s) {
                    const int e = FEstoquePorProduto[static_cast<std::size_t>(s)];
                    const int tipo = FEstoque[static_cast<std::size_t>(e)].Tipo;
                    if (p.Tipo == 2 ? tipo == 2 : (tipo == 4 || tipo == 1))
                        escolhido = e;
                }
                // The product has no stock of the kind now. A line already separated becomes a
                // full cut, and one still to be separated just has no lot line.
                if (escolhido < 0) {
                    if (separado) {
                        i.Corte = i.Quantidade;
                        i.Atendida = 0;
                    }
                    continue;
                }
                const TEstoque& e = FEstoque[static_cast<std::size_t>(escolhido)];
                // Open volumes keep the index of the stock row. It marks the line as a reservation
                // for the later passes, while the finished ones below carry -1.
                p.Lotes.push_back({static_cast<int>(k), e.Lote,
                                   e.Tipo == 2   ? 2
                                   : e.Tipo == 1 ? 1
                                                 : 4,
                                   e.Endereco, i.Quantidade, i.Atendida, escolhido});
                continue;
            }
            if (i.Atendida == 0)
                continue;
            // Finished volumes: the product's newest lot received before the order (or its
            // first), sometimes split with the one before.
            const int ini = FLotesInicio[static_cast<std::size_t>(i.Produto)];
            const int fim = FLotesInicio[static_cast<std::size_t>(i.Produto) + 1];
            if (ini == fim) {
                i.Corte = i.Quantidade;
                i.Atendida = 0;
                continue;
            }
            // With lots received on days 10, 50 and 200, an order of day 120 takes the one of day
            // 50. If even the first lot came after the order, the loop stays on it and that lot is
            // used.
            int k2 = ini;
            while (k2 + 1 < fim &&
                   FLotes[static_cast<std::size_t>(FLotesPorProduto[static_cast<std::size_t>(k2) + 1]) - 1]
                           .Dia <= dia)
                ++k2;
            const TProduto& prod = FProdutos[static_cast<std::size_t>(i.Produto)];
            const int tipo = p.Tipo == 2 ? 2 : 4;
            // Cross docking has no address. Other units left from the product's picking address
            // or, when it has none, from its pallet address, so for kind 4 an address is always
            // present.
            const int endereco = tipo == 2 ? 0 : prod.Picking ? prod.Picking : prod.Pallet;
            if (k2 > ini && i.Atendida >= 2 && r.Chance(0.1)) {
                // Half of the units, rounded down, come from the older lot: 7 become 3 and 4. The
                // two parts add up to the attended units, and each one requests exactly what it
                // attended.
                const int parte = i.Atendida / 2;
                p.Lotes.push_back({static_cast<int>(k), FLotesPorProduto[static_cast<std::size_t>(k2) - 1],
                                   tipo, endereco, parte, parte, -1});
                p.Lotes.push_back({static_cast<int>(k), FLotesPorProduto[static_cast<std::size_t>(k2)], tipo,
                                   endereco, i.Atendida - parte, i.Atendida - parte, -1});
            } else {
                p.Lotes.push_back({static_cast<int>(k), FLotesPorProduto[static_cast<std::size_t>(k2)], tipo,
                                   endereco, i.Quantidade, i.Atendida, -1});
            }
        }
    }
    // Without volumes both stay 0, which statusDaSaida turns into an open order.
    int menor = 0, maior = 0;
    for (std::size_t k = 0; k < p.Volumes.size(); ++k) {
        const int s = p.Volumes[k].Status;
        menor = k == 0 ? s : std::min(menor, s);
        maior = k == 0 ? s : std::max(maior, s);
    }
    p.Status = statusDaSaida(menor, maior, p.Tipo);
    // Some checked volumes of orders none of whose volumes went past the check (on no load, or
    // on one waiting or being checked) are being checked again (101) or were (102) by another
    // user. The order's status stays: reconference does not recompute it, and 101/102 read as
    // a finished check.
    if (!cancelada && statusCarga <= 2 && maior <= 6)
        for (TVolume& v : p.Volumes)
            if (v.Status == 6 && v.Codigo % 3 == 0)
                v.Status = v.Codigo % 6 == 0 ? 101 : 102;
}

// Every pass must start here: resetting the two counters gives each volume the same code and the
// same box in each table. One order object is reused, so a callback may keep copies but no
// references.
void TGeracao::PercorrerPedidos(const std::function<void(const TPedido&)>& f)
{
    TPedido p;
    FProximoVolume = 1;
    FProximaCaixa = 0;
    for (int dia = 0; dia < Dias; ++dia)
        for (int64_t i = FPedidosAte[static_cast<std::size_t>(dia)];
             i < FPedidosAte[static_cast<std::size_t>(dia) + 1]; ++i) {
            MontarPedido(i, dia, p);
            f(p);
        }
}

// When a volume reached a status: the order's start plus the steps before it; loading,
// transit and delivery follow the load's day.
int64_t momento(const TPedido& p, int status)
{
    // Seconds after the order's start for statuses 0 to 7; separation, status 4, falls 4800
    // seconds or 80 minutes later. A status above 10, such as a cancellation, is dated one hour
    // after the start.
    static const int passos[] = {0, 600, 1200, 2400, 4800, 6000, 7200, 9000};
    if (status <= 7)
        return p.Inicio + passos[status];
    // Dividing and multiplying by 86400 drops the time of day, so the value is the midnight that
    // opens the order's day. Loading is then at 17:00, departure at 18:30 and delivery at 10:00 of
    // the next day.
    const int64_t fimDoDia = (p.Inicio / 86400) * 86400;
    if (status == 8)
        return fimDoDia + 17 * 3600;
    if (status == 9)
        return fimDoDia + 18 * 3600 + 1800;
    if (status == 10)
        return fimDoDia + 86400 + 10 * 3600;
    return p.Inicio + 3600;
}

// The address masks of the seeded parameters endMascaraPicking and endMascaraPallet.
constexpr const char* MascaraPicking = "99.99.99.999;0;_";
constexpr const char* MascaraPallet = "99.99.99.999;0;_";

// A quantity as the separation sheets show it: "7 Un" for a package of one, else whole
// packages and the package size, "2 Cx(6)".
std::string textoQuantidade(int unidades, int embalagem)
{
    if (embalagem <= 1)
        return std::to_string(unidades) + " Un";
    return std::to_string(unidades / embalagem) + " Cx(" + std::to_string(embalagem) + ")";
}

// Pads with spaces on the left to ten characters, so 1234 gets six spaces before it; a longer
// number is kept whole.
std::string vol10(int64_t volume)
{
    std::string s = std::to_string(volume);
    return std::string(s.size() < 10 ? 10 - s.size() : 0, ' ') + s;
}

void TGeracao::Pedidos()
{
    // Each table below rebuilds all orders. This works because the passes change only FEstoque's
    // reserved units, the expedition sums and the load totals, none of which MontarPedido reads.
    // Those sums are built in a single pass, and a second one would double them.
    Tabela("tbSaida",
           {"cdSaida", "dtSaida", "nrDocumento", "cdSaidaTipo", "cdSaidaStatus", "cdCliente", "cdCarga",
            "DataHoraProcessamento"},
           [&](TCargaEmMassa& c) {
               PercorrerPedidos([&](const TPedido& p) {
                   c.Int(p.Codigo).DataHora(FDia0 + p.Dia, 0);
                   c.Texto((p.Tipo == 2 ? "CD-" : "PED-") + numero(p.Codigo - 1000000, 7));
                   c.Int(p.Tipo).Int(p.Status).Int(p.Cliente);
                   p.Carga ? c.Int(p.Carga) : c.Nulo();
                   // Dated five minutes after the start, before any volume step. An unprocessed
                   // order leaves it empty and has no rows in the volume tables.
                   if (p.Processado)
                       Instante(c, p.Inicio + 300);
                   else
                       c.Nulo();
                   c.FimDaLinha();
               });
           });
    Tabela("tbSaidaProduto", {"cdSaida", "cdProduto", "qtSolicitada", "qtEmbalagem"}, [&](TCargaEmMassa& c) {
        PercorrerPedidos([&](const TPedido& p) {
            for (const TItem& i : p.Itens) {
                const TProduto& prod = FProdutos[static_cast<std::size_t>(i.Produto)];
                c.Int(p.Codigo).Int(prod.Codigo).Int(i.Quantidade).Int(prod.Embalagem);
                c.FimDaLinha();
            }
        });
    });
    Tabela("tbSaidaVolume", {"cdVolume", "cdSaida", "nrVolume", "cdCaixaTipo", "cdVolumeStatus", "cdCaixa"},
           [&](TCargaEmMassa& c) {
               // From box code to its position in the rotation, built once for the pass so that
               // each volume finds its entry without a search.
               std::map<int64_t, std::size_t> indiceCaixa;
               for (std::size_t i = 0; i < FCaixasEmUso.size(); ++i)
                   indiceCaixa[FCaixasEmUso[i]] = i;
               PercorrerPedidos([&](const TPedido& p) {
                   for (const TVolume& v : p.Volumes) {
                       c.Int(v.Codigo).Int(p.Codigo).Int(v.Numero).Int(v.CaixaTipo).Int(v.Status);
                       if (v.Caixa) {
                           c.Int(v.Caixa);
                           const std::size_t i = indiceCaixa[v.Caixa];
                           // Orders come in order of day, so what remains after the pass is the
                           // box's latest volume and its day. Acertos derives the box's status
                           // from these two.
                           FStatusCaixa[i] = static_cast<uint8_t>(v.Status);
                           FDiaCaixa[i] = p.Dia;
                       } else {
                           c.Nulo();
                       }
                       c.FimDaLinha();
                   }
               });
           });
    Tabela("tbSaidaVolumeProduto",
           {"cdVolume", "cdProduto", "qtSolicitada", "qtAtendida", "qtEmbalagem", "Separado", "CdUsuario",
            "DataHora", "QtCorte"},
           [&](TCargaEmMassa& c) {
               PercorrerPedidos([&](const TPedido& p) {
                   for (const TItem& i : p.Itens) {
                       // An unprocessed order has no volume for its lines to point at. Stopping at
                       // the first line is enough, since it holds for the whole order.
                       if (p.Volumes.empty())
                           break;
                       const TVolume& v = p.Volumes[static_cast<std::size_t>(i.Volume)];
                       const TProduto& prod = FProdutos[static_cast<std::size_t>(i.Produto)];
                       const bool separado = v.Status >= 4 && v.Status != 11;
                       c.Int(v.Codigo).Int(prod.Codigo).Int(i.Quantidade).Int(i.Atendida).Int(prod.Embalagem);
                       // Counted in whole packages: 12 units attended of a package of 6 are
                       // written as 2.
                       c.Int(separado ? i.Atendida / prod.Embalagem : 0);
                       if (separado) {
                           c.Int(v.Separador);
                           Instante(c, momento(p, 4));
                       } else {
                           c.Nulo().Nulo();
                       }
                       c.Int(i.Corte);
                       c.FimDaLinha();
                   }
               });
           });
    // Volume lots; the reservations of open volumes, the expedition stock and the loads'
    // snapshots are summed here.
    Tabela("tbSaidaVolumeLote",
           {"cdVolume", "cdLote", "cdEstoqueTipo", "cdEndereco", "qtSolicitada", "qtAtendida"},
           [&](TCargaEmMassa& c) {
               PercorrerPedidos([&](const TPedido& p) {
                   for (const TLoteVolume& l : p.Lotes) {
                       const TItem& i = p.Itens[static_cast<std::size_t>(l.Item)];
                       const TVolume& v = p.Volumes[static_cast<std::size_t>(i.Volume)];
                       c.Int(v.Codigo).Int(l.Lote).Int(l.Tipo);
                       l.Endereco ? c.Int(l.Endereco) : c.Nulo();
                       c.Int(l.Solicitada).Int(l.Atendida);
                       c.FimDaLinha();
                       // The requested units, not the attended ones, are reserved.
                       // tbEstoqueReserva writes the same lines with the same quantity, so its sum
                       // for a stock row matches what is added here.
                       if (l.Estoque >= 0)
                           FEstoque[static_cast<std::size_t>(l.Estoque)].Reservado += l.Solicitada;
                       // Units at status 7 or 8 have left their address but not the warehouse.
                       // They are summed per lot and become the expedition stock.
                       if ((v.Status == 7 || v.Status == 8) && l.Atendida > 0)
                           FExpedicao[l.Lote] += l.Atendida;
                   }
                   if (!p.Carga)
                       return;
                   TCarga& k = FCargas[static_cast<std::size_t>(p.Carga) - 1];
                   // Loads below 5 have no snapshot yet, so their sums stay at zero and Acertos
                   // skips them.
                   if (k.Status < 5)
                       return;
                   for (const TVolume& v : p.Volumes) {
                       if (v.Status == 11)
                           continue;
                       // The outer measures and the empty weight of the plastic box, as loaded in
                       // tbCaixaTipo. A closed-case volume has no box and adds nothing at this
                       // point; its goods are counted in the next loop.
                       k.VolumeCarga += v.CaixaTipo == TipoCaixaPlastica ? 30 * 40 * 60 : 0;
                       k.PesoCarga += v.CaixaTipo == TipoCaixaPlastica ? 1800 : 0;
                   }
                   for (const TItem& i : p.Itens) {
                       if (i.Atendida == 0 || p.Volumes.empty() ||
                           p.Volumes[static_cast<std::size_t>(i.Volume)].Status == 11)
                           continue;
                       const TProduto& prod = FProdutos[static_cast<std::size_t>(i.Produto)];
                       // Goods in a plastic box take no extra volume, since the box is already
                       // counted. Closed cases add the product's volume for each package.
                       if (p.Volumes[static_cast<std::size_t>(i.Volume)].CaixaTipo == 0)
                           k.VolumeCarga += static_cast<int64_t>(prod.Volume) * (i.Atendida / prod.Embalagem);
                       // The weight is per package, and multiplying before dividing keeps partial
                       // packages: 9 units of a package of 6 weighing 500 give 750.
                       k.PesoCarga += static_cast<int64_t>(prod.Peso) * i.Atendida / prod.Embalagem;
                   }
               });
           });
    Tabela("tbSaidaVolumeHistorico", {"cdVolume", "cdVolumeStatus", "cdUsuario", "DataHora"},
           [&](TCargaEmMassa& c) {
               PercorrerPedidos([&](const TPedido& p) {
                   for (const TVolume& v : p.Volumes) {
                       static const int marcos[] = {1, 4, 6, 7, 9, 10};
                       // A volume checked again went through 6 first.
                       const int status = v.Status > 100 ? 6 : v.Status;
                       int ultimo = 0;
                       // Writes the milestones the volume has passed. One at status 10 gets 1, 4,
                       // 6, 7, 9 and 10; one at 5 gets 1 and 4 here, then its own status below. A
                       // cancelled one keeps just the first.
                       for (const int s : marcos) {
                           if (s > status || (status == 11 && s > 1))
                               break;
                           c.Int(v.Codigo).Int(s).Int(s <= 4   ? v.Separador
                                                      : s <= 6 ? v.Conferente
                                                               : v.Expedidor);
                           Instante(c, momento(p, s));
                           c.FimDaLinha();
                           ultimo = s;
                       }
                       // Adds the current status when it is not a milestone, such as 2, 3, 5, 8 or
                       // 11, so the last entry before a reconference always tells where the volume
                       // stands.
                       if (ultimo != status) {
                           c.Int(v.Codigo).Int(status).Int(status <= 4 ? v.Separador : v.Conferente);
                           Instante(c, momento(p, status));
                           c.FimDaLinha();
                       }
                       // Reconference by another user: 101, then 102 when it was finished.
                       for (int s = 101; s <= v.Status; ++s) {
                           // Does not run for ordinary statuses, which are below 101. A volume at
                           // 102 gets two rows, ten and twenty minutes after its check.
                           c.Int(v.Codigo).Int(s).Int(Reconferente(v));
                           Instante(c, momento(p, 6) + 600 * (s - 100));
                           c.FimDaLinha();
                       }
                   }
               });
           });
    Tabela(
        "tbEstoqueReserva",
        {"cdUsuario", "cdEstoqueTipo", "cdEndereco", "cdLote", "qtReservada", "cdReservaMotivo",
         "cdRegistro"},
        [&](TCargaEmMassa& c) {
            PercorrerPedidos([&](const TPedido& p) {
                for (const TLoteVolume& l : p.Lotes) {
                    if (l.Estoque < 0)
                        continue;
                    const TVolume& v =
                        p.Volumes[static_cast<std::size_t>(p.Itens[static_cast<std::size_t>(l.Item)].Volume)];
                    // The volume's code in the last column with reason 1 ties the reservation to
                    // it; the replenishment rows added later use reason 2.
                    c.Int(v.Separador).Int(l.Tipo);
                    l.Endereco ? c.Int(l.Endereco) : c.Nulo();
                    c.Int(l.Lote).Int(l.Solicitada).Int(1).Int(v.Codigo);
                    c.FimDaLinha();
                }
            });
        });
    Tabela("tbSaidaVolumeLacre", {"cdVolume", "nrLacre"}, [&](TCargaEmMassa& c) {
        PercorrerPedidos([&](const TPedido& p) {
            for (const TVolume& v : p.Volumes)
                if (v.CaixaTipo == TipoCaixaPlastica &&
                    ((v.Status >= 6 && v.Status <= 10) || v.Status > 100)) {
                    // Twice the volume's code, padded to ten digits, so no two volumes share a
                    // seal. Boxes are sealed from the check onwards, including those checked
                    // again, but not on cancelled volumes.
                    c.Int(v.Codigo).Texto(numero(v.Codigo * 2, 10));
                    c.FimDaLinha();
                }
        });
    });
    Tabela(
        "tbSaidaVolumeConferencia",
        {"cdVolume", "cdLote", "cdEstoqueTipo", "cdEndereco", "qtSolicitada", "qtConferida"},
        [&](TCargaEmMassa& c) {
            PercorrerPedidos([&](const TPedido& p) {
                for (const TLoteVolume& l : p.Lotes) {
                    const TVolume& v =
                        p.Volumes[static_cast<std::size_t>(p.Itens[static_cast<std::size_t>(l.Item)].Volume)];
                    // A running check (5) or reconference (101) starts from the lot lines: the
                    // attended units once checked (101), the requested ones before; empty lines
                    // are left out. Part of it is counted.
                    if (v.Status != 5 && v.Status != 101)
                        continue;
                    const int solicitada = v.Status == 101 ? l.Atendida : l.Solicitada;
                    if (solicitada <= 0)
                        continue;
                    c.Int(v.Codigo).Int(l.Lote).Int(l.Tipo);
                    l.Endereco ? c.Int(l.Endereco) : c.Nulo();
                    // A line in about three is fully counted and the others half, decided by the
                    // codes without a draw. Half of a single unit is 0, a line not yet started.
                    c.Int(solicitada).Int((v.Codigo + l.Lote) % 3 == 0 ? solicitada : solicitada / 2);
                    c.FimDaLinha();
                }
            });
        });
    Tabela("TbSeparacaoCaixa", {"CdCaixa", "CdVolume", "CdUsuario", "PrintDivergencia", "DtFinalizacao"},
           [&](TCargaEmMassa& c) {
               PercorrerPedidos([&](const TPedido& p) {
                   if (p.Dia < Dias - 30)
                       return;
                   // Each volume with a box, the one being separated (3) not yet finished.
                   for (const TVolume& v : p.Volumes)
                       if (v.Caixa) {
                           c.Int(v.Caixa).Int(v.Codigo).Int(v.Separador).Int(v.Codigo % 40 == 0 ? 1 : 0);
                           if (v.Status >= 4)
                               Instante(c, momento(p, 4));
                           else
                               c.Nulo();
                           c.FimDaLinha();
                       }
               });
           });
    Tabela(
        "TbSeparacaoVolumePrd",
        {"CdVolume",   "NmEndereco",  "CdEndereco",        "Mascara",      "CdProduto",
         "NmProduto",  "NmEAN",       "QtSolicitadaTexto", "QtEmbalagem",  "QtSeparada",
         "DataHora",   "QtConferida", "QtVolume",          "Status",       "QtBipada",
         "QtAjustada", "Divergente",  "QtCorte",           "ControlSNGPC", "BeepLoteSNGPC"},
        [&](TCargaEmMassa& c) {
            PercorrerPedidos([&](const TPedido& p) {
                for (const TItem& i : p.Itens) {
                    if (p.Volumes.empty())
                        break;
                    const TVolume& v = p.Volumes[static_cast<std::size_t>(i.Volume)];
                    // The working rows exist only while the volume is being separated, at status
                    // 3. Nothing is attended at that point, so the counters below start at zero.
                    if (v.Status != 3)
                        continue;
                    int unidadesVolume = 0;
                    for (const TItem& outro : p.Itens)
                        if (outro.Volume == i.Volume && outro.Atendida > 0)
                            unidadesVolume +=
                                FProdutos[static_cast<std::size_t>(outro.Produto)].Embalagem * outro.Atendida;
                    const TProduto& prod = FProdutos[static_cast<std::size_t>(i.Produto)];
                    c.Int(v.Codigo);
                    if (prod.Picking) {
                        // Address codes start at 2, hence the shift. The test for a picking
                        // address before it keeps 0 out of the index.
                        const TEndereco& e = FEnderecos[static_cast<std::size_t>(prod.Picking) - 2];
                        c.Texto(e.Nome()).Int(prod.Picking);
                    } else {
                        c.Nulo().Nulo();
                    }
                    // The pallet mask for a lot on a pallet address, the picking one otherwise.
                    bool pallet = false;
                    // Compares addresses of items to find the lot lines of this one. An order line
                    // from an area has address 0, which must not reach the table of addresses.
                    for (const TLoteVolume& l : p.Lotes)
                        if (&p.Itens[static_cast<std::size_t>(l.Item)] == &i && l.Endereco)
                            pallet =
                                pallet || FEnderecos[static_cast<std::size_t>(l.Endereco) - 2].Nivel != 0;
                    c.Texto(pallet ? MascaraPallet : MascaraPicking).Int(prod.Codigo);
                    c.Texto(FNomeProduto[static_cast<std::size_t>(i.Produto)])
                        .Texto(FEanProduto[static_cast<std::size_t>(i.Produto)]);
                    c.Texto(textoQuantidade(i.Quantidade, prod.Embalagem)).Int(prod.Embalagem).Int(0).Nulo();
                    // Checked units (none before the check); the volume's units (none attended
                    // yet); status and the collector's counters at zero; the line's cut; the
                    // product's SNGPC flags (off for every generated product).
                    c.Int(0).Int(unidadesVolume).Int(0).Int(0).Int(0).Int(0).Int(i.Corte).Int(0).Int(0);
                    c.FimDaLinha();
                }
            });
        });
    // The scans of the loads in conference (2) or loading (4): volumes of the load's orders,
    // never cancelled ones; the other statuses hold none (finishing or cancelling a phase
    // empties them).
    Tabela("tbCargaConferencia", {"cdCarga", "cdVolume"}, [&](TCargaEmMassa& c) {
        PercorrerPedidos([&](const TPedido& p) {
            if (!p.Carga)
                return;
            const int status = FCargas[static_cast<std::size_t>(p.Carga) - 1].Status;
            if (status != 2 && status != 4)
                return;
            for (const TVolume& v : p.Volumes)
                if (v.Lido && v.Status != 11) {
                    c.Int(p.Carga).Int(v.Codigo);
                    c.FimDaLinha();
                }
        });
    });
    Tabela("tbSaidaVolumeErroConferencia",
           {"cdErroConferencia", "dtErroConferencia", "cdVolume", "cdProduto", "cdErroTipo", "cdUsuario"},
           [&](TCargaEmMassa& c) {
               int codigo = 0;
               // Every 331st volume that was checked gets one error, on its first line only; the
               // break ends the search. The error kind runs from 2 to 4 by the volume's code.
               PercorrerPedidos([&](const TPedido& p) {
                   for (const TVolume& v : p.Volumes)
                       if (v.Status >= 6 && v.Status != 11 && v.Codigo % 331 == 0) {
                           for (const TItem& i : p.Itens)
                               if (p.Volumes[static_cast<std::size_t>(i.Volume)].Codigo == v.Codigo) {
                                   c.Int(++codigo).DataHora(FDia0 + momento(p, 6) / 86400, 0).Int(v.Codigo);
                                   c.Int(FProdutos[static_cast<std::size_t>(i.Produto)].Codigo)
                                       .Int(2 + v.Codigo % 3);
                                   c.Int(v.Conferente);
                                   c.FimDaLinha();
                                   break;
                               }
                       }
               });
           });
    Tabela("tbSaidaVolumeErroSeparacao",
           {"cdErroSeparacao", "dtErroSeparacao", "cdVolume", "cdProduto", "cdEndereco", "cdErroTipo"},
           [&](TCargaEmMassa& c) {
               int codigo = 0;
               PercorrerPedidos([&](const TPedido& p) {
                   for (const TLoteVolume& l : p.Lotes) {
                       const TItem& i = p.Itens[static_cast<std::size_t>(l.Item)];
                       const TVolume& v = p.Volumes[static_cast<std::size_t>(i.Volume)];
                       // Spreads the separation errors over the lot lines by volume and lot,
                       // without a draw, so both backends and every run mark the same lines.
                       if (v.Status < 4 || v.Status == 11 || (v.Codigo + l.Lote) % 293 != 0)
                           continue;
                       c.Int(++codigo).DataHora(FDia0 + momento(p, 4) / 86400, 0).Int(v.Codigo);
                       c.Int(FProdutos[static_cast<std::size_t>(i.Produto)].Codigo).Int(l.Endereco).Int(1);
                       c.FimDaLinha();
                   }
               });
           });
    Tabela("tbIntegracaoSaidaERP", {"cdSaida", "cdSaidaStatus", "dtCadastro", "dtProcessamento"},
           [&](TCargaEmMassa& c) {
               PercorrerPedidos([&](const TPedido& p) {
                   // Finished and cancelled orders are reported to the other system. Those of the
                   // last day have no processing time yet, which leaves some pending rows; the
                   // earlier ones were taken two minutes after being written.
                   if (p.Status != 5 && p.Status != 6)
                       return;
                   const int64_t t = momento(p, p.Status == 6 ? 11 : 9);
                   c.Int(p.Codigo).Int(p.Status);
                   Instante(c, t);
                   if (p.Dia < Dias - 1)
                       Instante(c, t + 120);
                   else
                       c.Nulo();
                   c.FimDaLinha();
               });
           });
    // Movements of the outbound: into expedition at status 7, out of the warehouse at 9.
    Tabela(
        "tbMovimentacao",
        {"cdUsuario", "cdLote", "cdEnderecoOrigem", "cdEnderecoDestino", "DataHora", "Origem", "Destino",
         "qtMovimentada", "qtFinalOrigem", "qtFinalDestino", "cdMovimentacaoTipo", "flgIntegracao"},
        [&](TCargaEmMassa& c) {
            PercorrerPedidos([&](const TPedido& p) {
                for (const TLoteVolume& l : p.Lotes) {
                    const TVolume& v =
                        p.Volumes[static_cast<std::size_t>(p.Itens[static_cast<std::size_t>(l.Item)].Volume)];
                    // Leaves out volumes not yet in expedition, cancelled ones and those being
                    // checked again, whose 101 and 102 would otherwise pass the test for 7.
                    if (v.Status < 7 || v.Status == 11 || v.Status > 100 || l.Atendida == 0)
                        continue;
                    std::string origem;
                    // Kind 4 always carries an address here, because finished lines get the
                    // picking or the pallet one, so the lookup needs no test.
                    if (l.Tipo == 4)
                        origem = "Endereço nº " +
                                 FEnderecos[static_cast<std::size_t>(l.Endereco) - 2].Nome() + " Vol: ";
                    else
                        origem = l.Tipo == 2 ? "Cross Docking Vol: " : "Área de Espera Vol: ";
                    c.Int(v.Expedidor).Int(l.Lote);
                    l.Endereco ? c.Int(l.Endereco) : c.Nulo();
                    c.Nulo();
                    Instante(c, momento(p, 7));
                    c.Texto(origem + vol10(v.Codigo))
                        .Texto("Expedição")
                        .Int(l.Atendida)
                        .Int(0)
                        .Int(l.Atendida);
                    c.Int(2).Int(0);
                    c.FimDaLinha();
                    // A volume at 7 or 8 has made the first movement only. From 9 on the same
                    // units also leave the expedition area, which is why they no longer count in
                    // FExpedicao.
                    if (v.Status < 9)
                        continue;
                    c.Int(v.Expedidor).Int(l.Lote).Nulo().Nulo();
                    Instante(c, momento(p, 9));
                    c.Texto("Expedição")
                        .Texto("Saída n.: " + std::to_string(p.Codigo))
                        .Int(l.Atendida)
                        .Int(0)
                        .Int(0);
                    c.Int(3).Int(0);
                    c.FimDaLinha();
                }
            });
        });
    // Each station's last separation: the last cross-docking orders (type 2) of its own
    // clients, up to three. Clients 1, 8, 15... are at station 1 + client % stations.
    const int estacoes = static_cast<int>(Quantos(20, 2));
    // Place 0 is unused, since stations start at 1. The number of stations is computed with the
    // same base and floor as in Transporte and has to stay equal to it.
    std::vector<std::vector<int64_t>> ultimas(static_cast<std::size_t>(estacoes) + 1);
    PercorrerPedidos([&](const TPedido& p) {
        if (p.Tipo != 2 || (p.Cliente - 1) % 7 != 0)
            return;
        std::vector<int64_t>& lista = ultimas[static_cast<std::size_t>(1 + p.Cliente % estacoes)];
        // Orders arrive from oldest to newest, so dropping the first keeps the last three.
        if (lista.size() == 3)
            lista.erase(lista.begin());
        lista.push_back(p.Codigo);
    });
    Tabela("tbEstacaoUltimaSeparacao", {"cdEstacao", "cdSaida"}, [&](TCargaEmMassa& c) {
        for (int e = 1; e <= estacoes; ++e)
            for (const int64_t saida : ultimas[static_cast<std::size_t>(e)]) {
                c.Int(e).Int(saida);
                c.FimDaLinha();
            }
    });
}

// The stock rows, with the reservations of the open volumes added to what they hold.
void TGeracao::Estoque()
{
    // Has to run after Pedidos, which adds the reservations, and before Reposicao. That step only
    // moves units from the free to the reserved part, so the sum written here still holds.
    const int64_t hoje = FDia0 + Dias - 1;
    Tabela("tbEstoqueEspera", {"cdLote", "qtLote", "dtEntrada"}, [&](TCargaEmMassa& c) {
        for (const TEstoque& e : FEstoque)
            if (e.Tipo == 1) {
                c.Int(e.Lote).Int(e.Quantidade + e.Reservado);
                c.DataHora(FDia0 + FLotes[static_cast<std::size_t>(e.Lote) - 1].Dia, 14 * 3600);
                c.FimDaLinha();
            }
    });
    Tabela("tbEstoqueCrossDocking", {"cdLote", "qtLote"}, [&](TCargaEmMassa& c) {
        for (const TEstoque& e : FEstoque)
            if (e.Tipo == 2) {
                c.Int(e.Lote).Int(e.Quantidade + e.Reservado);
                c.FimDaLinha();
            }
    });
    Tabela("tbEstoqueSegregado", {"cdLote", "cdSegregadoMotivo", "qtLote"}, [&](TCargaEmMassa& c) {
        // Rows of the same lot and reason become one, and the map's order fixes the order of
        // insertion. Reserved units are not added because orders never take from segregated stock.
        std::map<std::pair<int, int>, int> somas;
        for (const TEstoque& e : FEstoque)
            if (e.Tipo == 3)
                somas[{e.Lote, e.Motivo}] += e.Quantidade;
        for (const auto& [chave, qt] : somas) {
            c.Int(chave.first).Int(chave.second).Int(qt);
            c.FimDaLinha();
        }
    });
    // Filled by the database while the two tables above were loaded, so it is counted once that is
    // done; the same goes for Estoque after the address rows.
    FPeloBanco["EstoqueSegregado"] = Contar(u"EstoqueSegregado"_s);
    Tabela("tbEstoqueProducao", {"cdEndereco", "cdLote", "qtLote", "dtEntrada"}, [&](TCargaEmMassa& c) {
        for (const TEstoque& e : FEstoque)
            if (e.Tipo == 4 || e.Tipo == 6) {
                c.Int(e.Endereco).Int(e.Lote).Int(e.Quantidade + e.Reservado);
                // Stored the morning after the receipt, but never dated after the last day of the
                // period.
                c.DataHora(std::min(hoje, FDia0 + FLotes[static_cast<std::size_t>(e.Lote) - 1].Dia + 1),
                           9 * 3600);
                c.FimDaLinha();
            }
    });
    FPeloBanco["Estoque"] = Contar(u"Estoque"_s);
    Tabela("tbEstoqueExpedicao", {"cdLote", "qtLote"}, [&](TCargaEmMassa& c) {
        for (const auto& [lote, qt] : FExpedicao) {
            c.Int(lote).Int(qt);
            c.FimDaLinha();
        }
    });
}

// Replenishment orders of every day: finished ones before today, today's waiting or in
// progress, with their products and the lots moved from pallet to picking. Today holds at
// least one order of each kind: collector and manual, waiting and in progress. An order in
// progress has recorded a lot of each product that has free pallet stock; a collector one
// reserves it in transit to picking at that address (taken from the free part of the stock
// row, so the stock itself stays as written) and attends it on its collection row.
void TGeracao::Reposicao()
{
    // 20 orders a day at L, 2 at M and 1 at S. Orders of the last day get a floor of four further
    // down.
    const int porDia = static_cast<int>(Quantos(20, 1));
    struct TRep
    {
        int Codigo, Dia, Status, Tipo, Coleta;
        std::vector<int> Produtos;
    };
    // A product of one of today's orders and the pallet stock it is collected from.
    struct TRecolha
    {
        int Lote, Endereco, Quantidade, Saldo;
        bool Gravada;
    };
    // Filled by the planning pass and then only read, so pointers to its entries stay valid while
    // the tables are written.
    std::map<std::pair<int, int>, TRecolha> recolhas; // (order, product)
    std::set<int> semLotes;                           // orders in progress with nothing to record
    // Rebuilds the replenishment orders for each table, every order from its own sequence,
    // numbering them from 1. Like the other passes it reuses one object.
    auto percorrer = [&](const std::function<void(const TRep&)>& f) {
        TRep rep;
        int codigo = 0;
        for (int dia = 0; dia < Dias; ++dia)
            for (int k = 0; k < (dia == Dias - 1 ? std::max(porDia, 4) : porDia); ++k) {
                TAleatorio r(FSemente, fxReposicao,
                             static_cast<uint64_t>(dia) * 1000 + static_cast<uint64_t>(k));
                rep.Codigo = ++codigo;
                rep.Dia = dia;
                // On the last day k decides everything: 0 is a waiting collector order, 1 a manual
                // one in progress, 2 a manual one waiting and 3 a collector one in progress. That
                // is why four orders are needed there. On earlier days four in a hundred have
                // status 4, the others 3.
                rep.Status = dia < Dias - 1 ? (r.Chance(0.04) ? 4 : 3) : 1 + k % 2;
                rep.Tipo = 1 + k % 2;
                rep.Coleta = k % 3 == 0 ? 1 : 0;
                rep.Produtos.clear();
                const int n = r.Entre(5, 15);
                for (int j = 0; j < n; ++j) {
                    const int produto = Sortear(r, FPopularidade);
                    // Needs a picking address to fill, at least one lot to move and no repetition.
                    // loteDe relies on the second condition, as it reads the first lot without a
                    // test.
                    if (!FProdutos[static_cast<std::size_t>(produto)].Picking ||
                        FLotesInicio[static_cast<std::size_t>(produto)] ==
                            FLotesInicio[static_cast<std::size_t>(produto) + 1] ||
                        std::find(rep.Produtos.begin(), rep.Produtos.end(), produto) != rep.Produtos.end())
                        continue;
                    rep.Produtos.push_back(produto);
                }
                // Has no effect during the planning pass, when the set does not yet hold this
                // order. Afterwards an order in progress that found nothing to collect is shown as
                // waiting in every table.
                if (rep.Status == 2 && semLotes.count(rep.Codigo))
                    rep.Status = 1;
                f(rep);
            }
    };
    // Today's open orders: each product from the first pallet row of its stock with a free
    // part, in order-code order so that orders share a row's free part one after another.
    percorrer([&](const TRep& r) {
        if (r.Status != 1 && r.Status != 2)
            return;
        bool gravou = false;
        for (const int produto : r.Produtos) {
            const TProduto& p = FProdutos[static_cast<std::size_t>(produto)];
            for (int s = FEstoqueInicio[static_cast<std::size_t>(produto)];
                 s < FEstoqueInicio[static_cast<std::size_t>(produto) + 1]; ++s) {
                TEstoque& e =
                    FEstoque[static_cast<std::size_t>(FEstoquePorProduto[static_cast<std::size_t>(s)])];
                // Pallet rows are those of kind 4 away from the product's picking address. Rows
                // whose free part is already used up are passed over.
                if (e.Tipo != 4 || e.Endereco == p.Picking || e.Quantidade <= 0)
                    continue;
                // Asks for the gap between minimum and maximum, limited by what is free: with 20
                // and 80 and a pallet holding 45 free units, 45 are collected.
                const int qt = std::min(p.Maximo - p.Minimo, e.Quantidade);
                if (qt <= 0)
                    break;
                const bool gravada = r.Status == 2;
                // The row's full content is noted before anything is taken, so the collection row
                // shows the balance the operator found there.
                recolhas[{r.Codigo, produto}] = {e.Lote, e.Endereco, qt, e.Quantidade + e.Reservado, gravada};
                if (gravada && r.Coleta) {
                    // Only a collector order in progress takes units out of the free part. The
                    // next orders then see what is left; waiting and manual ones leave the row as
                    // it is.
                    e.Quantidade -= qt;
                    e.Reservado += qt;
                }
                gravou = gravou || gravada;
                break;
            }
        }
        if (r.Status == 2 && !gravou)
            semLotes.insert(r.Codigo);
    });
    auto recolha = [&](const TRep& r, int produto) -> const TRecolha* {
        const auto i = recolhas.find({r.Codigo, produto});
        return i == recolhas.end() ? nullptr : &i->second;
    };
    // The product's newest lot on or before that day, or its first one when all came later, by the
    // same rule as finished orders.
    auto loteDe = [&](int produto, int dia) {
        int k = FLotesInicio[static_cast<std::size_t>(produto)];
        const int fim = FLotesInicio[static_cast<std::size_t>(produto) + 1];
        while (k + 1 < fim &&
               FLotes[static_cast<std::size_t>(FLotesPorProduto[static_cast<std::size_t>(k) + 1]) - 1].Dia <=
                   dia)
            ++k;
        return FLotesPorProduto[static_cast<std::size_t>(k)];
    };
    Tabela("tbReposicao",
           {"cdReposicao", "cdReposicaoStatus", "cdReposicaoTipo", "dtReposicao", "TipoColeta", "DtSaida",
            "CdUsuario", "CdProduto", "CdEndereco"},
           [&](TCargaEmMassa& c) {
               percorrer([&](const TRep& r) {
                   c.Int(r.Codigo).Int(r.Status).Int(r.Tipo).DataHora(FDia0 + r.Dia,
                                                                      5 * 3600 + r.Codigo % 3600);
                   c.Int(r.Coleta).Data(FDia0 + r.Dia).Int(0).Int(0).Int(0);
                   c.FimDaLinha();
               });
           });
    Tabela("tbReposicaoProduto", {"cdReposicao", "cdProduto", "qtSolicitada", "qtAtendida"},
           [&](TCargaEmMassa& c) {
               percorrer([&](const TRep& r) {
                   for (const int produto : r.Produtos) {
                       const TProduto& p = FProdutos[static_cast<std::size_t>(produto)];
                       const TRecolha* x = recolha(r, produto);
                       // A finished order attended everything, a recorded collection its own
                       // quantity, and the rest nothing.
                       c.Int(r.Codigo)
                           .Int(p.Codigo)
                           .Int(p.Maximo - p.Minimo)
                           .Int(r.Status == 3     ? p.Maximo - p.Minimo
                                : x && x->Gravada ? x->Quantidade
                                                  : 0);
                       c.FimDaLinha();
                   }
               });
           });
    Tabela("tbReposicaoLote",
           {"cdReposicaoLote", "cdReposicao", "cdLote", "cdEstoqueTipoOrigem", "cdEnderecoOrigem",
            "cdEnderecoDestino", "cdUsuario", "qtReposta"},
           [&](TCargaEmMassa& c) {
               int codigo = 0;
               percorrer([&](const TRep& r) {
                   if (r.Status == 2)
                       for (const int produto : r.Produtos)
                           if (const TRecolha* x = recolha(r, produto); x && x->Gravada) {
                               // Orders in progress list what was really planned from the stock.
                               // Finished ones, below, belong to past days whose stock no longer
                               // exists, so they name the product's usual pallet address and the
                               // lot of that time.
                               c.Int(++codigo).Int(r.Codigo).Int(x->Lote).Int(4).Int(x->Endereco);
                               c.Int(FProdutos[static_cast<std::size_t>(produto)].Picking)
                                   .Int(PrimeiroOperador + r.Codigo % FOperadores)
                                   .Int(x->Quantidade);
                               c.FimDaLinha();
                           }
                   if (r.Status != 3)
                       return;
                   for (const int produto : r.Produtos) {
                       const TProduto& p = FProdutos[static_cast<std::size_t>(produto)];
                       c.Int(++codigo)
                           .Int(r.Codigo)
                           .Int(loteDe(produto, r.Dia))
                           .Int(4)
                           .Int(p.Pallet)
                           .Int(p.Picking);
                       c.Int(PrimeiroOperador + r.Codigo % FOperadores).Int(p.Maximo - p.Minimo);
                       c.FimDaLinha();
                   }
               });
           });
    Tabela("TbReposicaoColeta",
           {"cdReposicao", "CdEndereco", "CdProduto", "CdLote", "QtLote", "QtRepo", "QtAtendida"},
           [&](TCargaEmMassa& c) {
               percorrer([&](const TRep& r) {
                   if (!r.Coleta || r.Status == 4)
                       return;
                   for (const int produto : r.Produtos) {
                       const TProduto& p = FProdutos[static_cast<std::size_t>(produto)];
                       // Planned rows take address, lot and balance from the stock. Without one,
                       // the row is made up from the product's data, with twice the requested
                       // quantity as the balance.
                       if (const TRecolha* x = recolha(r, produto)) {
                           c.Int(r.Codigo).Int(x->Endereco).Int(p.Codigo).Int(x->Lote).Int(x->Saldo);
                           c.Int(x->Quantidade).Int(x->Gravada ? x->Quantidade : 0);
                           c.FimDaLinha();
                           continue;
                       }
                       const int qt = p.Maximo - p.Minimo;
                       c.Int(r.Codigo)
                           .Int(p.Pallet)
                           .Int(p.Codigo)
                           .Int(loteDe(produto, r.Dia))
                           .Int(qt * 2)
                           .Int(qt);
                       c.Int(r.Status == 3 ? qt : 0);
                       c.FimDaLinha();
                   }
               });
           });
    Tabela("tbEstoqueReserva",
           {"cdUsuario", "cdEstoqueTipo", "cdEndereco", "cdLote", "qtReservada", "cdReservaMotivo",
            "cdRegistro"},
           [&](TCargaEmMassa& c) {
               percorrer([&](const TRep& r) {
                   // The same condition as the transfer to the reserved part during planning, so
                   // each unit moved there has its reservation row. The kind is 7, apart from the
                   // kinds of the stock rows.
                   if (r.Status != 2 || !r.Coleta)
                       return;
                   for (const int produto : r.Produtos)
                       if (const TRecolha* x = recolha(r, produto); x && x->Gravada) {
                           c.Int(PrimeiroOperador + r.Codigo % FOperadores).Int(7).Int(x->Endereco);
                           c.Int(x->Lote).Int(x->Quantidade).Int(2).Int(0);
                           c.FimDaLinha();
                       }
               });
           });
    Tabela("tbMovimentacao",
           {"cdUsuario", "cdLote", "cdEnderecoOrigem", "cdEnderecoDestino", "DataHora", "Origem", "Destino",
            "qtMovimentada", "qtFinalOrigem", "qtFinalDestino", "cdMovimentacaoTipo", "flgIntegracao"},
           [&](TCargaEmMassa& c) {
               percorrer([&](const TRep& r) {
                   if (r.Status != 3)
                       return;
                   for (const int produto : r.Produtos) {
                       const TProduto& p = FProdutos[static_cast<std::size_t>(produto)];
                       const int qt = p.Maximo - p.Minimo;
                       // The operator follows from the order's code, so this table, the lot rows
                       // and the reservations name the same one without storing it.
                       c.Int(PrimeiroOperador + r.Codigo % FOperadores)
                           .Int(loteDe(produto, r.Dia))
                           .Int(p.Pallet);
                       c.Int(p.Picking).DataHora(FDia0 + r.Dia, 7 * 3600 + r.Codigo % 3600);
                       c.Texto("Endereço nº: " +
                               FEnderecos[static_cast<std::size_t>(p.Pallet) - 2].Mascarado());
                       c.Texto("Área Reposição FlowRack. Endereço nº: " +
                               FEnderecos[static_cast<std::size_t>(p.Picking) - 2].Mascarado());
                       c.Int(qt).Int(0).Int(p.Maximo).Int(2).Int(r.Coleta ? -r.Codigo : 0);
                       c.FimDaLinha();
                   }
               });
           });
}

// Receipt movements (into the receiving area, then to an address), the older segregation
// and adjustment tables, picking-error exceptions and the event log.
void TGeracao::Outros()
{
    Tabela("tbMovimentacao",
           {"cdUsuario", "cdLote", "cdEnderecoOrigem", "cdEnderecoDestino", "DataHora", "Origem", "Destino",
            "qtMovimentada", "qtFinalOrigem", "qtFinalDestino", "cdMovimentacaoTipo", "flgIntegracao"},
           [&](TCargaEmMassa& c) {
               PercorrerEntradas([&](const TEntrada& e) {
                   if (e.Status != 2)
                       return;
                   const int64_t t = static_cast<int64_t>(e.Dia) * 86400 + e.Hora + 3 * 3600;
                   for (const TEntradaLinha& linha : e.Linhas) {
                       const TProduto& p = FProdutos[static_cast<std::size_t>(linha.Produto)];
                       // The receipt type's stock kind: 1 waiting area (also for the damage
                       // type, whose units then go on to the segregated stock), 2 cross
                       // docking, 6 the product's picking address.
                       const bool picking = e.Tipo == 4;
                       // Built only for a store return, whose lines all have a picking address:
                       // MontarEntrada drops the others.
                       const std::string endereco =
                           picking ? FEnderecos[static_cast<std::size_t>(p.Picking) - 2].Mascarado() : "";
                       const std::string area = picking       ? "Picking(Dev Loja) " + endereco
                                                : e.Tipo == 2 ? "Cross Docking"
                                                              : "Área de Espera";
                       for (const TEntradaLote& x : linha.Lotes) {
                           // Every counted unit comes in from outside the warehouse first.
                           const int total = x.Aceito + x.Segregado + x.Devolvido;
                           if (total <= 0)
                               continue;
                           c.Int(e.Usuario).Int(x.Lote).Nulo();
                           picking ? c.Int(p.Picking) : c.Nulo();
                           Instante(c, t);
                           c.Texto("Entrada n.: " + std::to_string(e.Codigo)).Texto(area);
                           c.Int(total).Int(0).Int(total).Int(1).Int(0);
                           c.FimDaLinha();
                           // Then the segregated and the returned units leave it again.
                           if (x.Segregado) {
                               c.Int(e.Usuario).Int(x.Lote).Nulo();
                               picking ? c.Int(p.Picking) : c.Nulo();
                               Instante(c, t);
                               c.Texto(picking ? std::string("Picking") : area).Texto("Segregado");
                               // The balance goes down step by step. With 100 units, 10 segregated
                               // and 5 returned, this row leaves 90 at the origin and the next one
                               // 85, which is the accepted quantity.
                               c.Int(x.Segregado).Int(total - x.Segregado).Int(x.Segregado).Int(3).Int(0);
                               c.FimDaLinha();
                           }
                           if (x.Devolvido) {
                               c.Int(e.Usuario).Int(x.Lote).Nulo();
                               picking ? c.Int(p.Picking) : c.Nulo();
                               Instante(c, t);
                               c.Texto(picking ? "Picking (Dev Loja) " + endereco : area).Texto("Devolução");
                               c.Int(x.Devolvido).Int(x.Aceito).Int(0).Int(3).Int(0);
                               c.FimDaLinha();
                           }
                           // Lots of the last two days have not left the waiting area, in line
                           // with PlanejarEstoque. Other types go straight to their place and have
                           // no second movement.
                           if (e.Tipo != 1 || e.Dia >= Dias - 2 || x.Aceito <= 0)
                               continue;
                           // One lot in three goes directly to the picking address when the
                           // product has one, the others to its pallet address, which every
                           // product has.
                           const int destino = p.Picking && x.Lote % 3 == 0 ? p.Picking : p.Pallet;
                           c.Int(e.Usuario).Int(x.Lote).Int(EnderecoEspera).Int(destino);
                           Instante(c, t + 20 * 3600);
                           c.Texto("Área de Espera");
                           c.Texto("Endereço nº: " +
                                   FEnderecos[static_cast<std::size_t>(destino) - 2].Mascarado());
                           c.Int(x.Aceito).Int(0).Int(x.Aceito).Int(2).Int(0);
                           c.FimDaLinha();
                       }
                   }
               });
           });
    // Older tables of the segregation and adjustment programs.
    Tabela("MovimentacaoEstoque",
           {"CodProduto", "Lote", "DtFabricacao", "DtVencimento", "QtdMovimentacao", "EnderecoOrigem",
            "EnderecoDestino", "DataHora", "Usuario"},
           [&](TCargaEmMassa& c) {
               PercorrerEntradas([&](const TEntrada& e) {
                   for (const TEntradaLinha& linha : e.Linhas)
                       for (const TEntradaLote& x : linha.Lotes)
                           if (x.Segregado) {
                               c.Int(FProdutos[static_cast<std::size_t>(linha.Produto)].Codigo).Texto(x.Nome);
                               c.Data(x.Fabricacao)
                                   .Data(x.Vencimento)
                                   .Int(x.Segregado)
                                   .Texto("99999999")
                                   .Texto("88888888");
                               c.DataHora(FDia0 + e.Dia, e.Hora + 4 * 3600).Texto("OPERADOR");
                               c.FimDaLinha();
                           }
               });
           });
    Tabela("EstoqueSegregadoBaixa",
           {"DataHora", "CodMotivo", "CodProduto", "Lote", "DtFabricacao", "DtVencimento", "Quantidade",
            "NumeroNotaFiscal", "Usuario"},
           [&](TCargaEmMassa& c) {
               PercorrerEntradas([&](const TEntrada& e) {
                   // Damage receipts written off after a month. The limit on the day also keeps
                   // the date of the write-off, 30 days later, inside the period.
                   if (e.Tipo != 3 || e.Dia >= Dias - 60)
                       return;
                   for (const TEntradaLinha& linha : e.Linhas)
                       for (const TEntradaLote& x : linha.Lotes) {
                           c.DataHora(FDia0 + e.Dia + 30, 10 * 3600).Int(e.MotivoSegregado);
                           c.Int(FProdutos[static_cast<std::size_t>(linha.Produto)].Codigo).Texto(x.Nome);
                           c.Data(x.Fabricacao)
                               .Data(x.Vencimento)
                               .Int(x.Segregado)
                               .Texto("ND" + numero(e.Codigo, 8));
                           c.Texto("OPERADOR");
                           c.FimDaLinha();
                       }
               });
           });
    Tabela("Ajuste", {"CodAjuste", "DataHora", "CodProduto", "Lote", "DtVencimento", "QtdAjuste"},
           [&](TCargaEmMassa& c) {
               // An index of its own in the stock stream, so these draws do not disturb the
               // planning of the stock.
               TAleatorio r(FSemente, fxEstoque, 9);
               int codigo = 0;
               for (std::size_t i = 0; i < FLotes.size(); i += 97) {
                   const TLote& l = FLotes[i];
                   c.Int(++codigo).DataHora(FDia0 + std::min(Dias - 1, l.Dia + 10), 15 * 3600);
                   c.Int(FProdutos[static_cast<std::size_t>(l.Produto)].Codigo)
                       .Texto("AJ" + numero(static_cast<int64_t>(i) + 1, 6));
                   // Half of the adjustments add and half remove, from 1 to 10 units, so none is
                   // zero.
                   c.Data(FDia0 + l.Dia + 365).Int(r.Chance(0.5) ? r.Entre(1, 10) : -r.Entre(1, 10));
                   c.FimDaLinha();
               }
           });
    Tabela("tbErroExcecao", {"cdErroExcecao", "cdProduto", "dtInicial", "dtFinal", "Motivo"},
           [&](TCargaEmMassa& c) {
               for (int i = 1; i <= 10; ++i) {
                   // Ten products spread over the list; the remainder keeps the index valid for
                   // any number of products. Each exception began within the last month and ends
                   // after the last day, so all are in force on it.
                   const TProduto& p = FProdutos[static_cast<std::size_t>(i * 7) % FProdutos.size()];
                   c.Int(i)
                       .Int(p.Codigo)
                       .DataHora(FDia0 + Dias - 30 + i, 0)
                       .DataHora(FDia0 + Dias + i, 23 * 3600 + 3599);
                   c.Texto("EMBALAGEM SEMELHANTE A OUTRO PRODUTO");
                   c.FimDaLinha();
               }
           });
    Tabela("tbParametroIntegracaoEmail", {"nmEmail"}, [&](TCargaEmMassa& c) {
        c.Texto("estoque@distribuidora.com.br");
        c.FimDaLinha();
        c.Texto("fiscal@distribuidora.com.br");
        c.FimDaLinha();
    });
}

// Audit history: order status changes (function 30), load status changes (29) and
// master-data saves (products 9, addresses 64).
void TGeracao::Historicos()
{
    const std::initializer_list<const char*> colunas = {"cdUsuario",  "cdFuncao", "cdRegistro", "DataHora",
                                                        "Observacao", "Estacao",  "Modulo",     "Versao"};
    // Ends the row with the three columns common to every history entry, so the callers fill the
    // first five and must not call FimDaLinha themselves.
    auto fim = [](TCargaEmMassa& c, int estacao) {
        c.Texto("ESTACAO" + numero(estacao, 2)).Texto("Gestor").Texto(Versao);
        c.FimDaLinha();
    };
    Tabela("tbHistorico", colunas, [&](TCargaEmMassa& c) {
        PercorrerPedidos([&](const TPedido& p) {
            if (p.Volumes.empty())
                return;
            const int usuario = p.Volumes.front().Expedidor;
            const int passos[] = {3, 4, 5};
            for (const int s : passos) {
                // A finished order passed through 3, 4 and 5 and gets three rows; one at 3 gets a
                // single row. A cancelled one has none of them, just the cancellation below.
                if (p.Status == 6 || p.Status < s)
                    break;
                c.Int(usuario).Int(30).Int(p.Codigo);
                // Order statuses are dated by the volume step that caused them: 3 by the start of
                // separation, 4 by the entry into expedition and 5 by the loading.
                Instante(c, momento(p, s == 3 ? 3 : s == 4 ? 7 : 8));
                c.Texto(std::string("Status da Saída alterado para ") +
                        kStatusSaida[static_cast<std::size_t>(s)]);
                fim(c, static_cast<int>(p.Codigo % 12) + 1);
            }
            if (p.Status == 6) {
                c.Int(usuario).Int(34).Int(p.Codigo);
                Instante(c, momento(p, 11));
                c.Texto("Saída cancelada");
                fim(c, 1);
            }
        });
    });
    Tabela("tbHistorico", colunas, [&](TCargaEmMassa& c) {
        // One row for each status up to the current one, 25 minutes apart from 8:25 on; a
        // delivered load has seven, the last at 10:55.
        for (const TCarga& k : FCargas)
            for (int s = 1; s <= k.Status; ++s) {
                c.Int(PrimeiroOperador + k.Codigo % FOperadores).Int(29).Int(k.Codigo);
                c.DataHora(FDia0 + k.Dia, 8 * 3600 + s * 1500);
                c.Texto(std::string("Status da Carga alterado para ") +
                        kStatusCarga[static_cast<std::size_t>(s)]);
                fim(c, 1 + k.Codigo % 12);
            }
    });
    Tabela("tbHistorico", colunas, [&](TCargaEmMassa& c) {
        TAleatorio r(FSemente, fxHistorico);
        for (std::size_t i = 0; i < FProdutos.size(); i += 3) {
            c.Int(1)
                .Int(9)
                .Int(FProdutos[i].Codigo)
                .DataHora(FDia0 + r.Entre(0, Dias - 1), r.Entre(8 * 3600, 18 * 3600));
            c.Texto("Alteração do Produto: " + std::to_string(FProdutos[i].Codigo));
            fim(c, 1);
        }
        for (std::size_t i = 0; i < FEnderecos.size(); i += 5) {
            c.Int(1)
                .Int(64)
                .Int(FEnderecos[i].Codigo)
                .DataHora(FDia0 + r.Entre(0, 30), r.Entre(8 * 3600, 18 * 3600));
            c.Texto("Cadastro de Endereço: " + FEnderecos[i].Nome());
            fim(c, 1);
        }
    });
    Tabela("tbLogWMSEntrada",
           {"data_hora", "descricao", "dados_adicionais", "nome_aplicativo", "nome_computador", "usuario_id"},
           [&](TCargaEmMassa& c) {
               PercorrerEntradas([&](const TEntrada& e) {
                   // Two log rows per receipt checked in the last 30 days, one for the start and
                   // one for the end, both with the same time.
                   if (e.Status != 2 || e.Dia < Dias - 30)
                       return;
                   for (const char* fase : {"Inicio - ", "Fim - "}) {
                       c.DataHora(FDia0 + e.Dia, e.Hora + 3 * 3600)
                           .Texto(std::string(fase) + "FinalizarEntrada");
                       c.Texto("cdEntrada=" + std::to_string(e.Codigo))
                           .Texto("gestor")
                           .Texto("ESTACAO01")
                           .Int(e.Usuario);
                       c.FimDaLinha();
                   }
               });
           });
}

// What is known only after the volumes: the loads' snapshots (loads at 5 and above) and
// the boxes' statuses from the last volume of each.
void TGeracao::Acertos()
{
    TTransacao t(FConexao);
    TQuery carga(FConexao, u"UPDATE tbCarga SET VolumeCaminhao = :pVolumeCaminhao, "
                           u"CapacidadeCaminhao = :pCapacidade, VolumeCarga = :pVolumeCarga, "
                           u"PesoCarga = :pPesoCarga WHERE cdCarga = :pCdCarga"_s);
    // Needs the sums that Pedidos built, so it cannot be written with the loads themselves. Loads
    // below 5 keep their empty columns.
    for (const TCarga& k : FCargas) {
        if (k.Status < 5)
            continue;
        // Recomputes the truck's measures from its code, as in Transporte, and takes 85 percent of
        // the volume as usable: for a multiple of 4, 220 * 220 * 450 = 21780000 gives 18513000.
        // The 64-bit product avoids an overflow.
        const int m = k.Caminhao % 4;
        const int64_t volume = static_cast<int64_t>(220 + 10 * m) * (220 + 5 * m) * (450 + 150 * m);
        carga.SetParams({QVariant::fromValue<qint64>(volume * 85 / 100),
                         QVariant::fromValue<qint64>(3000000LL + 2000000LL * m),
                         QVariant::fromValue<qint64>(k.VolumeCarga), QVariant::fromValue<qint64>(k.PesoCarga),
                         k.Codigo});
        carga.ExecSQL();
    }
    TQuery caixa(FConexao, u"UPDATE tbCaixa SET cdCaixaStatus = :pStatus WHERE cdCaixa = :pCdCaixa"_s);
    for (std::size_t i = 0; i < FCaixasEmUso.size(); ++i) {
        const int s = FStatusCaixa[i];
        // By the box's last volume: 2 while the volume is being worked on or checked again, 5 in
        // transit, 3 when delivered within the last three days, and otherwise 1 as available
        // again.
        const int status = (s >= 3 && s <= 8) || s > 100         ? 2
                           : s == 9                              ? 5
                           : s == 10 && FDiaCaixa[i] >= Dias - 3 ? 3
                                                                 : 1;
        // Status 1 was written when the box was loaded, so those rows need no update.
        if (status == 1)
            continue;
        caixa.SetParams({status, FCaixasEmUso[i]});
        caixa.ExecSQL();
    }
    t.Commit();
}

// On PostgreSQL, a superuser loads the large tables without the per-row foreign-key
// triggers (the rows are the same as on SQLite, where every key is checked); the older-table
// triggers are on whenever the tables they follow are loaded.
void TGeracao::SemGatilhos(bool sim)
{
    if (FConexao.Backend() != TBackend::PostgreSQL)
        return;
    if (sim) {
        // The setting needs a superuser. Any other user loads with the triggers on, slower but
        // with the same rows, and FSemGatilhos remembers this so that the call that restores the
        // setting does nothing.
        TQuery q(FConexao, u"SELECT rolsuper FROM pg_roles WHERE rolname = current_user"_s);
        q.Open();
        FSemGatilhos = q.Field(0).toBool();
        q.Close();
        if (!FSemGatilhos)
            return;
    } else if (!FSemGatilhos) {
        return;
    }
    Sql(sim ? u"SET session_replication_role = replica"_s : u"SET session_replication_role = DEFAULT"_s);
}

// The order is fixed by what each step reads: products need the pallet addresses, receipts need
// products, stock needs lots, orders need stock and loads, and Acertos needs the sums of the
// orders. Triggers return for Estoque, because the database derives the older stock tables from
// those rows, and again before the final updates.
void TGeracao::Executar()
{
    Cadastros();
    Layout();
    Produtos();
    Transporte();
    Entradas();
    PlanejarEstoque();
    PlanejarCargas();
    SemGatilhos(true);
    Pedidos();
    SemGatilhos(false);
    Estoque();
    SemGatilhos(true);
    Reposicao();
    Outros();
    Historicos();
    SemGatilhos(false);
    Acertos();
}

// ---------------------------------------------------------------- marker
void criarMarcador(TConexao& conexao)
{
    // The end column may be NULL, and that is the mark of an unfinished generation. The table is
    // not part of the schema; its mere absence says that nothing was generated.
    TQuery q(conexao, u"CREATE TABLE IF NOT EXISTS tbEsquemaGeracao (nmEscala VARCHAR(1) NOT NULL, "
                      u"nrSemente BIGINT NOT NULL, dtInicio TIMESTAMP NOT NULL, dtFim TIMESTAMP)"_s);
    q.ExecSQL();
}

bool existeTabela(TConexao& conexao, const QString& nome)
{
    // Case is ignored because PostgreSQL stores unquoted names in lower case, while SQLite keeps
    // them as written.
    return conexao.Banco().tables().contains(nome, Qt::CaseInsensitive);
}

qint64 tamanho(TConexao& conexao)
{
    if (conexao.Backend() == TBackend::SQLite) {
        const QString arquivo = conexao.Parametros().Servidor;
        // Adds the write-ahead log, which can hold pages not yet in the main file. A file that
        // does not exist counts as 0.
        return QFileInfo(arquivo).size() + QFileInfo(arquivo + u"-wal"_s).size();
    }
    TQuery q(conexao, u"SELECT pg_database_size(current_database())"_s);
    q.Open();
    return q.Field(0).toLongLong();
}
} // namespace

// Accepts lower case and surrounding spaces, so " m " becomes M, and returns the normal form,
// which the marker stores and escala compares exactly. The message quotes the text as it was
// typed.
QString TGerador::ValidarEscala(const QString& texto)
{
    const QString e = texto.trimmed().toUpper();
    if (e != u"S"_s && e != u"M"_s && e != u"L"_s)
        throw Exception(u"Escala desconhecida: \"%1\". Use S, M ou L."_s.arg(texto));
    return e;
}

// Any 64-bit integer will do, negative ones included; an empty text or one with other characters
// is refused.
qint64 TGerador::ValidarSemente(const QString& texto)
{
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    if (!ok)
        throw Exception(u"Semente inválida: \"%1\". Use um número inteiro."_s.arg(texto));
    return n;
}

// Three outcomes: no marker table or no row leaves Gerado false, a row without an end date means
// an unfinished generation, and one with it a complete database. The newest row counts when there
// are several.
TGerador::TSituacao TGerador::Situacao(TConexao& conexao)
{
    TSituacao s;
    if (!existeTabela(conexao, u"tbEsquemaGeracao"_s))
        return s;
    TQuery q(conexao,
             u"SELECT nmEscala, nrSemente, dtInicio, dtFim FROM tbEsquemaGeracao ORDER BY dtInicio DESC"_s);
    q.Open();
    if (q.Eof())
        return s;
    s.Gerado = true;
    s.Escala = q.Field(0).toString();
    s.Semente = q.Field(1).toLongLong();
    s.Inicio = q.Field(2).toDateTime();
    s.Fim = q.Field(3).toDateTime();
    s.Completo = !q.Field(3).isNull();
    return s;
}

QString TGerador::AvisoIncompleto(const TSituacao& s)
{
    return u"Banco de dados INCOMPLETO: a geração de dados (escala %1, semente %2) iniciada em %3 não "
           u"terminou. "
           "Gere de novo com --substituir."_s.arg(s.Escala)
               .arg(s.Semente)
               .arg(s.Inicio.toString(u"dd/MM/yyyy HH:mm:ss"_s));
}

// Any marker counts as data, including one of an interrupted run, so a half-filled database is
// never generated over. A database without tbProduto has no schema yet and is empty by definition.
bool TGerador::TemDados(TConexao& conexao)
{
    if (Situacao(conexao).Gerado)
        return true;
    if (!existeTabela(conexao, u"tbProduto"_s))
        return false;
    // Rows beyond the schema's own: the seed holds three users and the waiting-area address.
    const QString sql =
        u"SELECT (SELECT COUNT(*) FROM tbProduto) + (SELECT COUNT(*) FROM tbCliente) + "
        u"(SELECT COUNT(*) FROM tbSaida) + (SELECT COUNT(*) FROM tbEntrada) + "
        u"(SELECT COUNT(*) FROM tbHistorico) + (SELECT COUNT(*) FROM Tipo WHERE Cod_Tipo > 1) + "
        u"(SELECT COUNT(*) FROM TbEndereco WHERE NmEndereco <> '99999999') + "
        u"(SELECT COUNT(*) FROM tbUsuario WHERE cdUsuario > 2)"_s;
    TQuery q(conexao, sql);
    q.Open();
    return q.Field(0).toLongLong() > 0;
}

// Removes everything at the given place without asking, and needs every connection of this program
// to it closed. On SQLite nothing is created afterwards; on PostgreSQL the empty database is made
// again.
void TGerador::Apagar(const TParametrosConexao& parametros)
{
    if (parametros.Backend == TBackend::SQLite) {
        // The side files have to go with the main one: a journal or log left behind would be taken
        // as belonging to the new file of the same name.
        for (const QString& sufixo : {QString(), u"-wal"_s, u"-shm"_s, u"-journal"_s}) {
            const QString arquivo = parametros.Servidor + sufixo;
            if (QFile::exists(arquivo) && !QFile::remove(arquivo))
                throw Exception(u"Não foi possível apagar "_s + arquivo);
        }
        return;
    }
    // A database cannot be dropped from a connection to itself, so the server's maintenance
    // database is used. FORCE ends the sessions that other programs still have open on it.
    TParametrosConexao manutencao = parametros;
    manutencao.Banco = u"postgres"_s;
    {
        TConexao c = TConexao::Abrir(manutencao);
        {
            TQuery q(c, u"DROP DATABASE IF EXISTS "_s + parametros.Banco + u" WITH (FORCE)"_s);
            q.ExecSQL();
        }
        c.Close();
    }
    TEsquema::CriarBancoPostgreSQL(parametros);
}

// Refuses a database with data before it changes anything. After that come schema, marker, rows,
// statistics and keys, and the marker's end date; an exception on the way leaves the date empty,
// which is how the state is recognised later.
TGerador::TResultado TGerador::Gerar(TConexao& conexao, const TOpcoes& opcoes,
                                     const std::function<void(const QString&)>& progresso)
{
    TOpcoes o = opcoes;
    o.Escala = ValidarEscala(opcoes.Escala);
    if (TemDados(conexao))
        throw Exception(u"O banco de dados já contém dados; nada foi gravado. "
                        "Use --substituir para apagá-lo e gerar de novo."_s);
    QElapsedTimer relogio;
    relogio.start();
    TEsquema::Atualizar(conexao, progresso);
    const bool sqlite = conexao.Backend() == TBackend::SQLite;

    // The marker first, in a transaction of its own: from here on an interruption leaves
    // the database marked incomplete.
    {
        TTransacao t(conexao);
        criarMarcador(conexao);
        TQuery q(conexao, u"INSERT INTO tbEsquemaGeracao (nmEscala, nrSemente, dtInicio, dtFim) "
                          u"VALUES (:pEscala, :pSemente, "_s +
                              conexao.Dialeto().Agora() + u", NULL)"_s);
        q.SetParams({o.Escala, QVariant::fromValue<qint64>(o.Semente)});
        q.ExecSQL();
        t.Commit();
    }
    auto pragma = [&](const QString& sql) {
        TQuery q(conexao, sql);
        q.Open();
        q.Close();
    };
    if (sqlite) {
        // Relaxed only while generating: an interruption leaves the open marker (or a file
        // that does not open), never a database that looks complete.
        pragma(u"PRAGMA journal_mode = MEMORY"_s);
        pragma(u"PRAGMA synchronous = OFF"_s);
        // A negative value is a size in KiB, so this is 256 MiB of page cache.
        pragma(u"PRAGMA cache_size = -262144"_s);
        pragma(u"PRAGMA temp_store = MEMORY"_s);
    }
    if (progresso)
        progresso(u"Gerando a escala %1 com a semente %2, até %3..."_s.arg(o.Escala).arg(o.Semente).arg(
            o.Hoje.toString(u"dd/MM/yyyy"_s)));
    TGeracao geracao(conexao, o, progresso);
    geracao.Executar();

    if (progresso)
        progresso(u"Atualizando as estatísticas..."_s);
    // The planner's statistics must describe the loaded rows, not the empty tables, or
    // measurements on this database would use unsuitable plans.
    TQuery(conexao, u"ANALYZE"_s).ExecSQL();
    if (!sqlite) {
        // Identity keys continue after the loaded rows.
        const char* identidades[][2] = {{"tbHistorico", "cdHistorico"},
                                        {"tbEstoqueReserva", "cdReserva"},
                                        {"tbMovimentacao", "cdMovimentacao"},
                                        {"TbEndereco", "CdEndereco"},
                                        {"tbParametroIntegracaoEmail", "cdEmail"},
                                        {"tbLogWMSEntrada", "cdLogWMSEntrada"},
                                        {"tbIntegracaoSaidaERP", "cdIntegracaoSaida"}};
        for (const auto& [tabela, coluna] : identidades) {
            const QString t = QString::fromLatin1(tabela).toLower(),
                          c = QString::fromLatin1(coluna).toLower();
            // The last argument makes the sequence return exactly the given value next: after a
            // highest key of 500 the next row gets 501, and in an empty table it gets 1. Names are
            // lowered because that is how the server stores unquoted ones.
            TQuery q(conexao, u"SELECT setval(pg_get_serial_sequence('"_s + t + u"', '"_s + c + u"'), "_s +
                                  u"(SELECT COALESCE(MAX("_s + c + u"), 0) + 1 FROM "_s + t + u"), false)"_s);
            q.Open();
            q.Close();
        }
        // VACUUM is not allowed inside a transaction, so it runs on its own, after the last load.
        TQuery(conexao, u"VACUUM ANALYZE"_s).ExecSQL();
    }
    {
        // Closes the marker last, once rows, statistics and keys are complete. From this commit on
        // the database counts as finished.
        TTransacao t(conexao);
        TQuery q(conexao, u"UPDATE tbEsquemaGeracao SET dtFim = "_s + conexao.Dialeto().Agora() +
                              u" WHERE dtFim IS NULL"_s);
        q.ExecSQL();
        t.Commit();
    }
    if (sqlite) {
        // Restores durable writes before the switch to the write-ahead log. The checkpoint then
        // empties that log, so the size measured below is that of the database file.
        pragma(u"PRAGMA synchronous = FULL"_s);
        pragma(u"PRAGMA journal_mode = WAL"_s);
        pragma(u"PRAGMA wal_checkpoint(TRUNCATE)"_s);
    }

    TResultado r;
    for (const auto& [nome, total] : geracao.Totais()) {
        TTabela t;
        t.Nome = QString::fromStdString(nome);
        t.Linhas = total.Linhas;
        // Sixteen hexadecimal digits with leading zeros, so sums can be compared as text between
        // runs and backends.
        t.Soma = u"%1"_s.arg(total.Soma, 16, 16, QChar(u'0'));
        t.Segundos = total.Segundos;
        r.Tabelas.push_back(t);
    }
    // These have no sum and no time. The empty Soma is what TextoResultado uses to tell them
    // apart.
    for (const auto& [nome, linhas] : geracao.PeloBanco()) {
        TTabela t;
        t.Nome = QString::fromStdString(nome);
        t.Linhas = linhas;
        r.Tabelas.push_back(t);
    }
    // The table names mix prefixes in different case, so ignoring it keeps related tables
    // together.
    std::sort(r.Tabelas.begin(), r.Tabelas.end(), [](const TTabela& a, const TTabela& b) {
        return a.Nome.compare(b.Nome, Qt::CaseInsensitive) < 0;
    });
    r.Segundos = static_cast<double>(relogio.elapsed()) / 1000.0;
    r.Bytes = tamanho(conexao);
    return r;
}

// A negative width aligns the names to the left and positive ones align numbers to the right.
// Tables filled by the database show a note in place of the sum and leave the seconds blank.
QString TGerador::TextoResultado(const TResultado& r)
{
    const QLocale local(QLocale::Portuguese, QLocale::Brazil);
    QString texto = u"%1 %2 %3 %4\n"_s.arg(u"tabela"_s, -34)
                        .arg(u"linhas"_s, 12)
                        .arg(u"soma de verificação"_s, 18)
                        .arg(u"segundos"_s, 9);
    for (const TTabela& t : r.Tabelas)
        texto += u"%1 %2 %3 %4\n"_s.arg(t.Nome, -34)
                     .arg(local.toString(t.Linhas), 12)
                     .arg(t.Soma.isEmpty() ? u"(pelo banco)"_s : t.Soma, 18)
                     .arg(t.Soma.isEmpty() ? QString() : local.toString(t.Segundos, 'f', 1), 9);
    texto += u"Tempo total: %1 s; tamanho do banco: %2 MB\n"_s.arg(local.toString(r.Segundos, 'f', 1))
                 .arg(local.toString(static_cast<double>(r.Bytes) / (1024.0 * 1024.0), 'f', 1));
    return texto;
}
