/*
 * Maintains warehouse addresses and prepares the lists that show them, with all database access
 * going through TdmEndereco. Writes that need several steps run inside a TTransacao committed
 * last, after the audit row where there is one, and their failures are logged before being raised
 * again. Lookups build a complete TEndereco from one row, while searches return data packets after
 * cleaning or translating the typed text. The display part adds a formatted copy of the address
 * code to a list, using a mask chosen for each row.
 */
#include "masterdata/uTEndereco.h"

#include "frame/core/uException.h"
#include "frame/data/uTransacao.h"
#include "frame/uMascaraEndereco.h"
#include "frame/uTHistorico.h"
#include "frame/uTParametro.h"
#include "masterdata/uDmEndereco.h"
#include "masterdata/uTEnderecoSetor.h"
#include "masterdata/uTEnderecoTipo.h"

using namespace Qt::StringLiterals;

namespace {
const QString& naoEncontrado()
{
    static const QString texto = u"Endereço não encontrado!"_s;
    return texto;
}

const QString& produtoVinculado()
{
    static const QString texto =
        u"Procedimento não autorizado. Existem Produto(s) vinculado(s) a este Endereço."_s;
    return texto;
}

// Builds an address from row 0, so the caller must have checked that there is a row. Only a Status
// of 1 counts as blocked; other values give false.
std::unique_ptr<TEndereco> daLinha(const TDataPacket& linhas)
{
    auto endereco =
        std::make_unique<TEndereco>(linhas.AsInteger(0, u"CdEndereco"_s), linhas.AsString(0, u"NmEndereco"_s),
                                    linhas.AsInteger(0, u"Volume"_s), linhas.AsInteger(0, u"Status"_s) == 1);
    endereco->setRua(std::make_unique<TEnderecoRua>(linhas.AsInteger(0, u"CdEnderecoRua"_s),
                                                    linhas.AsString(0, u"NmEnderecoRua"_s)));
    auto setor = std::make_unique<TEnderecoSetor>();
    setor->setCodigo(linhas.AsInteger(0, u"CdEnderecoSetor"_s));
    setor->setNome(linhas.AsString(0, u"NmEnderecoSetor"_s));
    endereco->setSetor(std::move(setor));
    endereco->setTipo(std::make_unique<TEnderecoTipo>(linhas.AsInteger(0, u"CdEnderecoTipo"_s),
                                                      linhas.AsString(0, u"NmEnderecoTipo"_s)));
    return endereco;
}
} // namespace

// Street, sector and type start as empty objects, never null, because Rua(), Setor() and Tipo()
// dereference them without a check.
TEndereco::TEndereco(int pCodigo, const QString& pEndereco, int pVolume, bool pStatus)
    : FCodigo(pCodigo), FEndereco(pEndereco), FRua(std::make_unique<TEnderecoRua>()),
      FSetor(std::make_unique<TEnderecoSetor>()), FTipo(std::make_unique<TEnderecoTipo>()), FVolume(pVolume),
      FStatus(pStatus)
{
}

TEndereco::~TEndereco() = default;

void TEndereco::setRua(std::unique_ptr<TEnderecoRua> valor)
{
    // A null is replaced by an empty street to keep the pointer valid for Rua(); setSetor and
    // setTipo keep the same rule.
    FRua = valor ? std::move(valor) : std::make_unique<TEnderecoRua>();
}

void TEndereco::setSetor(std::unique_ptr<TEnderecoSetor> valor)
{
    FSetor = valor ? std::move(valor) : std::make_unique<TEnderecoSetor>();
}

void TEndereco::setTipo(std::unique_ptr<TEnderecoTipo> valor)
{
    FTipo = valor ? std::move(valor) : std::make_unique<TEnderecoTipo>();
}

// ---------------------------------------------------------------- writes

void TEndereco::Salvar(THistorico& pHistorico)
{
    TdmEndereco& dm = TdmEndereco::Modulo();
    // Taken before anything is written, since it chooses both the older table's command and the
    // audit text.
    const bool novo = FCodigo == 0;
    try {
        TTransacao transacao(dm.Conexao());
        if (novo)
            dm.InserirEnderecoAntigo(FEndereco, FSetor->Codigo(), FRua->Codigo());
        else
            dm.AlterarEnderecoAntigo(FEndereco, FSetor->Codigo(), FRua->Codigo());
        // The key is the database's: read back by the code text.
        const int codigo = dm.CodigoDoEndereco(FEndereco);
        // Without a key there is no address row to complete, so the exception leaves the block
        // before Commit.
        if (codigo == 0)
            throw Exception(naoEncontrado());
        // Street comes before sector here, while the two older-table calls above take sector
        // first. Both are plain integers, so a swap would compile unnoticed.
        dm.AlterarEndereco(codigo, FRua->Codigo(), FSetor->Codigo(), FVolume, FStatus);
        pHistorico.setCodigoRegistro(codigo);
        pHistorico.setObservacao(novo ? u"Novo Cadastro de Endereço"_s
                                      : u"Alteração do Cadastro de Endereço"_s);
        pHistorico.Salvar();
        transacao.Commit();
        // Assigned only after the commit: a failed save of a new address leaves the code at 0, and
        // a retry is again treated as an insertion.
        FCodigo = codigo;
    } catch (const Exception& e) {
        LogException(e.Message());
    }
}

void TEndereco::SalvarCreateEnd(const QString& pLocalizacao, int pRua, int pSetor)
{
    TdmEndereco& dm = TdmEndereco::Modulo();
    try {
        TTransacao transacao(dm.Conexao());
        // The arguments change order: this method receives street then sector, the data module
        // expects sector then street.
        dm.InserirEnderecoAntigo(pLocalizacao, pSetor, pRua);
        transacao.Commit();
    } catch (const Exception& e) {
        // The method is static, so a temporary object gives access to the logging of the base
        // class.
        TEndereco().LogExceptionSemPrefixo(e.Message());
    }
}

void TEndereco::BlockAddress(int pCodigo, THistorico& pHistorico)
{
    TdmEndereco& dm = TdmEndereco::Modulo();
    try {
        TTransacao transacao(dm.Conexao());
        // The product check runs inside the transaction and before the update, so a refusal comes
        // before any row is changed.
        if (dm.ProdutosNoEndereco(pCodigo) > 0)
            throw Exception(produtoVinculado());
        // The count of rows changed doubles as the existence test: 0 means that no address has
        // this key.
        if (dm.Bloquear(pCodigo) == 0)
            throw Exception(naoEncontrado());
        pHistorico.setCodigoRegistro(pCodigo);
        pHistorico.setObservacao(u"Endereço bloqueado: "_s);
        pHistorico.Salvar();
        transacao.Commit();
    } catch (const Exception& e) {
        const TEndereco endereco;
        endereco.LogError(u"Ocorreu um erro: "_s + e.Message());
        // The raised text breaks the line with "\r" after the colon, while the logged one stays on
        // a single line.
        throw Exception(u"Ocorreu um erro:\r"_s + e.Message());
    }
}

void TEndereco::Excluir(int pCodigo, THistorico& pHistorico)
{
    TdmEndereco& dm = TdmEndereco::Modulo();
    try {
        TTransacao transacao(dm.Conexao());
        // Both refusals come before the deletion, linked products first, so an address with
        // products and old stock reports the products.
        if (dm.ProdutosNoEndereco(pCodigo) > 0)
            throw Exception(produtoVinculado());
        // Stock in the older table keeps the address: said so instead of a silent no-op.
        if (dm.EstoqueAntigoNoEndereco(pCodigo) > 0)
            throw Exception(u"Procedimento não autorizado. Existe estoque neste Endereço."_s);
        // The audit row below is reached only when a row was really deleted.
        if (dm.ExcluirEndereco(pCodigo) == 0)
            throw Exception(naoEncontrado());
        pHistorico.setCodigoRegistro(pCodigo);
        pHistorico.setObservacao(u"Exclusão de Endereço"_s);
        pHistorico.Salvar();
        transacao.Commit();
    } catch (const Exception& e) {
        const TEndereco endereco;
        endereco.LogError(u"Ocorreu um erro: "_s + e.Message());
        throw Exception(u"Ocorreu um erro:\r"_s + e.Message());
    }
}

void TEndereco::UpdateSetor(const QString& pNmEndereco, int pCdEnderecoSetor)
{
    // No transaction or error handling here: a failure in the data module reaches the caller
    // unlogged by this class.
    TdmEndereco::Modulo().UpdateSetor(pNmEndereco, pCdEnderecoSetor);
}

// ---------------------------------------------------------------- lookups

std::unique_ptr<TEndereco> TEndereco::PegarEndereco(int pCodigo, const QString& pNome)
{
    QString nome = pNome;
    // Works on a copy with both kinds of quote removed: 01'02" is looked up as 0102.
    // SearchEndereco cleans its text the same way, so both ask the same question.
    nome.remove(u'\'').remove(u'"');
    const TDataPacket linhas = TdmEndereco::Modulo().PegarEndereco(pCodigo, nome);
    if (linhas.IsEmpty())
        TEndereco().LogExceptionSemPrefixo(naoEncontrado());
    return daLinha(linhas);
}

std::unique_ptr<TEndereco> TEndereco::PegarEndereco(int pCodigo)
{
    // Searches by key alone, through the overload that raises when nothing is found.
    return PegarEndereco(pCodigo, QString());
}

std::unique_ptr<TEndereco> TEndereco::PegarEnderecoNome(const QString& pNome)
{
    // The name is passed on unchanged, quotes included, and may hold LIKE wildcards; when several
    // rows match, daLinha takes the first.
    const TDataPacket linhas = TdmEndereco::Modulo().PegarEnderecoNome(pNome);
    if (linhas.IsEmpty())
        TEndereco().LogExceptionSemPrefixo(u"Endereço("_s + pNome + u") não encontrado!"_s);
    return daLinha(linhas);
}

bool TEndereco::SearchEndereco(int pCodigo, const QString& pNome)
{
    QString nome = pNome;
    nome.remove(u'\'').remove(u'"');
    // An empty result gives true, so true means the address is free to be created, not that it was
    // found.
    return TdmEndereco::Modulo().PegarEndereco(pCodigo, nome).IsEmpty();
}

TDataPacket TEndereco::Pesquisar(const QString& pNome)
{
    const QString nome = RemoverEspacos(pNome);
    // Only a blank text becomes "%"; other texts go through TraduzirEndereco. The zero codes and
    // the empty sector name leave the text as the criterion.
    return TdmEndereco::Modulo().Pesquisar(0, nome.isEmpty() ? u"%"_s : TraduzirEndereco(nome), 0, QString());
}

TDataPacket TEndereco::Pesquisar(int pCdEndereco, int pCdSetor, const QString& pNome, const QString& pSetor)
{
    // Unlike the search by text alone, this one does not translate the name or turn a blank into
    // "%". The criteria are alternatives, so a "%" here would bring in every address.
    const QString nome = RemoverEspacos(pNome);
    const TDataPacket linhas = TdmEndereco::Modulo().Pesquisar(pCdEndereco, nome, pCdSetor, pSetor);
    TEndereco().LogDebugFmt(
        u"PesquisarEndereco: endereço %d, nome \"%s\", setor %d, nome do setor \"%s\": %d "
        u"linha(s)."_s,
        {pCdEndereco, nome, pCdSetor, pSetor, linhas.RecordCount()});
    return linhas;
}

TDataPacket TEndereco::PesquisarSetor(int pCdEndereco, int pSetor, const QString& pEndereco)
{
    QString texto = RemoverEspacos(pEndereco);
    // The "%" makes this a search by beginning. A blank text stays blank, since "%" alone would
    // match every code.
    if (!texto.isEmpty())
        texto = TraduzirEndereco(texto) + u'%';
    return TdmEndereco::Modulo().PesquisarSetor(pCdEndereco, pSetor, texto);
}

TDataPacket TEndereco::ListarEnderecos(const TFiltroEnderecos& pFiltro)
{
    // The caller's filter is constant, so the bounds are cleaned in a copy; the other criteria
    // pass through unchanged.
    TFiltroEnderecos filtro = pFiltro;
    filtro.Inicial = LimparEnderecoDigitado(pFiltro.Inicial);
    filtro.Final = LimparEnderecoDigitado(pFiltro.Final);
    return TdmEndereco::Modulo().ListarEnderecos(filtro);
}

TDataPacket TEndereco::ListarEnderecos(const QString& pEndInicial, const QString& pEndFinal, int pTipo,
                                       int pStatus, const QList<int>& pFilterSector, QChar pPickUse)
{
    TFiltroEnderecos filtro;
    filtro.Inicial = pEndInicial;
    filtro.Final = pEndFinal;
    filtro.Tipo = pTipo;
    filtro.Status = pStatus;
    filtro.Setores = pFilterSector;
    filtro.Uso = pPickUse;
    // Goes through the filter overload rather than the data module, so these bounds are cleaned
    // too.
    return ListarEnderecos(filtro);
}

TDataPacket TEndereco::ListarEnderecoResumida(const TFiltroEnderecoResumido& Filtro, bool FiltarSemEstoque)
{
    return TdmEndereco::Modulo().ListarEnderecoResumida(Filtro, FiltarSemEstoque);
}

TDataPacket TEndereco::ListarParaMarcar(const TFiltroEnderecoResumido& pFiltro, bool pSemEstoque,
                                        const QString& pCampoMarca)
{
    const TDataPacket lista = ListarEnderecoResumida(pFiltro, pSemEstoque);
    // The selection mark first, then the columns shown.
    const struct
    {
        // This table fixes the order, titles and visibility of the columns. A field added here
        // needs no other change below, but it must exist in the result of ListarEnderecoResumida.
        const char16_t* Campo;
        const char16_t* Titulo;
        bool Visivel;
    } campos[] = {{u"CdEndereco", u"Endereço", true},
                  {u"NmEndereco", u"Localização", true},
                  {u"NmEnderecoSetor", u"Setor", true},
                  {u"NmEnderecoTipo", u"Tipo", true},
                  {u"CdEnderecoSetor", u"CdEnderecoSetor", false},
                  {u"Estoque", u"Estoque", false}};
    QList<TFieldDef> defs{TFieldDef(pCampoMarca, ftInteger, 0, u" "_s)};
    // Source column of each entry of campos, in the same order. The mark takes column 0 of the new
    // list, so entry 0 (CdEndereco) lands in column 1 and entry 5 (Estoque) in column 6.
    QList<int> origem;
    for (const auto& c : campos) {
        const int indice = lista.IndiceDoCampo(QString::fromUtf16(c.Campo));
        // Copies the source definition to keep its data type, then replaces the name, title and
        // visibility.
        TFieldDef def = lista.Field(indice);
        def.Name = QString::fromUtf16(c.Campo);
        def.DisplayLabel = QString::fromUtf16(c.Titulo);
        def.Visible = c.Visivel;
        defs << def;
        origem << indice;
    }
    TDataPacket enderecos(defs);
    enderecos.Reserve(lista.RecordCount());
    for (int i = 0; i < lista.RecordCount(); ++i) {
        // Each row starts with the unmarked 0, matching the mark field placed first in defs;
        // values added in another order would fall under the wrong columns.
        QVariantList linha{0};
        for (int indice : std::as_const(origem))
            linha << lista.Value(i, indice);
        enderecos.AppendRow(linha);
    }
    return enderecos;
}

TDataPacket TEndereco::ListarParaMarcar(const QString& pDe, const QString& pAte, const TMascaras& pMascaras,
                                        const QString& pCampoMarca)
{
    // These arguments let every type and status through. The list must come from ListarEnderecos
    // because it carries the Mascara field that the DoTipo rule reads.
    TDataPacket lista = ListarEnderecos(pDe, pAte, 3, 3, {}, u'T');
    FormatarLista(lista, TEscolhaMascara::DoTipo, pMascaras, u"nmEndereco"_s, u"Endereco"_s);
    // Added after FormatarLista has added its own field, which leaves the mark as the last column.
    lista.AddField(TFieldDef(pCampoMarca, ftInteger, 0, u"Sel."_s), [](int) { return 0; });
    // Changes only how the capacity is shown; the stored number stays as it was.
    lista.Field(lista.IndiceDoCampo(u"Volume"_s)).DisplayFormat = u"#,##0"_s;
    return lista;
}

bool TEndereco::IsEnderecoControleSNGPC(const QString& nmEndereco)
{
    return TdmEndereco::Modulo().ControleSNGPC(nmEndereco) == 1;
}

QString TEndereco::FormatarEndereco(const QString& pEndereco, const QString& pMascara)
{
    // The data module is asked for a mask only when none is given, so passing one saves a query
    // for each address.
    const QString mascara = pMascara.isEmpty() ? TdmEndereco::Modulo().GetMascara(pEndereco) : pMascara;
    return AplicarMascara(pEndereco, mascara);
}

QString TEndereco::EnderecoFormatado(const QString& pMascara) const
{
    // Uses the mask as given: an empty one is not looked up, unlike in FormatarEndereco.
    return AplicarMascara(FEndereco, pMascara);
}

TDataPacket TEndereco::MapeamentoCD()
{
    return TdmEndereco::Modulo().MapeamentoCd();
}

// ---------------------------------------------------------------- display

TEndereco::TMascaras TEndereco::MascarasDoSistema()
{
    // Filled by position, so the order must follow TMascaras: picking first, then pallet.
    return {TParametro::PegarParametro(u"endMascaraPicking"_s),
            TParametro::PegarParametro(u"endMascaraPallet"_s)};
}

void TEndereco::FormatarLista(TDataPacket& pLista, TEscolhaMascara pRegra, const TMascaras& pMascaras,
                              const QString& pCampoEndereco, const QString& pCampoFormatado)
{
    const int campoEndereco = pLista.IndiceDoCampo(pCampoEndereco);
    // Stays -1 for a rule that reads no extra field; the loop then gives the address code itself
    // to EscolherMascara.
    int campoRegra = -1;
    if (pRegra == TEscolhaMascara::DoTipo)
        campoRegra = pLista.IndiceDoCampo(u"Mascara"_s);
    else if (pRegra == TEscolhaMascara::PeloNomeDoTipo)
        campoRegra = pLista.IndiceDoCampo(u"NmEnderecoTipo"_s);
    // The field is added only when missing, so formatting a list again refills the same column.
    if (pLista.FieldIndex(pCampoFormatado) < 0)
        pLista.AddField(TFieldDef(pCampoFormatado, ftString, 0, u"Endereço"_s));
    // Looked up after the possible AddField, since the column may not have existed before it.
    const int campoFormatado = pLista.IndiceDoCampo(pCampoFormatado);
    // Each distinct mask is read once; the codes are shown through the mask read.
    QHash<QString, TMascaraEndereco> lidas;
    for (int i = 0; i < pLista.RecordCount(); ++i) {
        const QString codigo = pLista.Value(i, campoEndereco).toString();
        const QString valor = campoRegra >= 0 ? pLista.Value(i, campoRegra).toString() : codigo;
        const QString mascara = EscolherMascara(pRegra, valor, pMascaras.Picking, pMascaras.Pallet);
        // The hash is keyed by mask text: 500 rows sharing two masks build two TMascaraEndereco
        // objects, and the other 498 rows reuse them.
        auto lida = lidas.constFind(mascara);
        if (lida == lidas.constEnd())
            lida = lidas.emplace(mascara, mascara);
        pLista.SetValue(i, campoFormatado, lida->Aplicar(codigo));
    }
}
