// The stock and report lists of TProduto: each settles its filters and reads one query of
// TdmProdutoEstoque.
#include "masterdata/uTProduto.h"

#include "frame/core/uException.h"
#include "frame/uFuncoes.h"
#include "masterdata/uDmProdutoEstoque.h"
#include "masterdata/uTEndereco.h"
#include "frame/data/uTextoSql.h"

using namespace Qt::StringLiterals;

namespace {
// A text filter: blank matches everything, anything else matches itself (wildcards plain).
QString filtroExato(const QString& pTexto)
{
    // Trimming comes first, so a text of spaces alone counts as blank and gives "%".
    const QString texto = pTexto.trimmed();
    return texto.isEmpty() ? u"%"_s : SemCuringas(texto);
}

} // namespace

TDataPacket TProduto::ListarLotesEstoque(qint64 pCodigo)
{
    return TdmProdutoEstoque::Modulo().ListarLotesEstoque(pCodigo);
}

// Gives the text shown for an address. The type decides between the picking mask and the rest;
// outside picking, the first two digits (the street) choose the pallet mask, a fixed text or the
// address unchanged.
QString TProduto::GetMascara(const QString& pEndereco, const QString& pTipo, const QString& pMascaraPicking,
                             const QString& pMascaraPallet)
{
    // These two have nothing to mask and return before the query below.
    if (pEndereco.isEmpty() || pEndereco == u"Área Espera"_s)
        return pEndereco;
    bool flowrack = false;
    // Without a type the database is asked for this address. Everything but "N" counts as picking,
    // an empty answer included.
    if (pTipo.isEmpty())
        flowrack = TdmProdutoEstoque::Modulo().TipoReposicao(pEndereco).toString().trimmed().compare(
                       u"N"_s, Qt::CaseInsensitive) != 0;
    else
        flowrack = pTipo.compare(u"Picking"_s, Qt::CaseInsensitive) == 0;
    if (flowrack)
        return AplicarMascara(pEndereco, pMascaraPicking);
    bool numero = false;
    // An address that does not begin with a number, such as "A1", is returned as it is.
    const int rua = pEndereco.left(2).toInt(&numero);
    if (!numero)
        return pEndereco;
    // Streets below 77 take the pallet mask. Streets 77, 88 and 99 show one fixed text whatever
    // follows, so "88001002" reads "88.888.888"; the others, such as 80, fall through to the last
    // line unmasked.
    if (rua < 77)
        return AplicarMascara(pEndereco, pMascaraPallet);
    if (rua == 77)
        return u"77.777.777"_s;
    if (rua == 88)
        return u"88.888.888"_s;
    if (rua == 99)
        return u"Área de Espera"_s;
    return pEndereco;
}

TDataPacket TProduto::ListarEnderecos(qint64 pCodigo)
{
    // The masks are read once here, not for each row. A row with an empty Tipo still costs one
    // query inside GetMascara.
    const TEndereco::TMascaras mascaras = TEndereco::MascarasDoSistema();
    TDataPacket lista = TdmProdutoEstoque::Modulo().ListarEnderecos(pCodigo);
    const int localizacao = lista.IndiceDoCampo(u"Localizacao"_s);
    const int tipo = lista.IndiceDoCampo(u"Tipo"_s);
    lista.AddField(TFieldDef(u"Endereco"_s, ftString, 0, u"Endereço"_s), [&](int i) {
        return GetMascara(lista.Value(i, localizacao).toString(), lista.Value(i, tipo).toString(),
                          mascaras.Picking, mascaras.Pallet);
    });
    return lista;
}

TDataPacket TProduto::ListarEstoquePorEndereco(qint64 pCodigo)
{
    const TDataPacket lista = ListarEnderecos(pCodigo);
    // Pairs of source field and column title; their order is the order of the columns in the
    // result.
    const QList<std::pair<QString, QString>> colunas{{u"Lote"_s, u"Lote"_s},
                                                     {u"Endereco"_s, u"Endereço"_s},
                                                     {u"Tipo"_s, u"Tipo"_s},
                                                     {u"Quantidade"_s, u"estoque"_s},
                                                     {u"QtReservada"_s, u"Reserva"_s},
                                                     {u"Saldo"_s, u"Saldo"_s},
                                                     {u"DtFabricacao"_s, u"Fabricação"_s},
                                                     {u"DtVencimento"_s, u"Vencimento"_s},
                                                     {u"Entrada"_s, u"Entrada"_s}};
    QList<TFieldDef> campos;
    for (const auto& [nome, titulo] : colunas) {
        // Copying the definition keeps the type of the source field; the title alone changes.
        TFieldDef campo = lista.Field(lista.IndiceDoCampo(nome));
        campo.DisplayLabel = titulo;
        campos.append(campo);
    }
    TDataPacket linhas(campos);
    linhas.Reserve(lista.RecordCount());
    for (int i = 0; i < lista.RecordCount(); ++i) {
        // The values are gathered in the order of colunas, the same as campos, so each lands under
        // its own field.
        QVariantList valores;
        for (const auto& coluna : colunas)
            valores.append(lista.Value(i, coluna.first));
        linhas.AppendRow(valores);
    }
    return linhas;
}

TDataPacket TProduto::RelatorioEstoqueGeral(const QString& pCodigo)
{
    return TdmProdutoEstoque::Modulo().RelatorioEstoqueGeral(filtroExato(pCodigo));
}

std::pair<QDate, QDate> TProduto::Periodo(const QString& pDataInicial, const QString& pDataFinal)
{
    // The catch returns no value, so this method relies on LogExceptionSemPrefixo to raise again.
    try {
        return {ValidarData(pDataInicial, u"Data Inicial"_s), ValidarData(pDataFinal, u"Data Final"_s)};
    } catch (const Exception& e) {
        TProduto().LogExceptionSemPrefixo(e.Message());
    }
}

TDataPacket TProduto::ListarVincendos(QString pCodigoSetor, const QString& pDataInicial,
                                      const QString& pDataFinal)
{
    ValidarParametroTexto(pCodigoSetor);
    // A date that ValidarData refuses raises here, before the query runs.
    const auto [inicial, final] = Periodo(pDataInicial, pDataFinal);
    return TdmProdutoEstoque::Modulo().ListarVincendos(pCodigoSetor, inicial, final);
}

TDataPacket TProduto::ListarProdutoSemMovimentacao(QString pCodigoSetor, const QString& pDataInicial,
                                                   const QString& pDataFinal)
{
    ValidarParametroTexto(pCodigoSetor);
    const auto [inicial, final] = Periodo(pDataInicial, pDataFinal);
    return TdmProdutoEstoque::Modulo().ListarProdutoSemMovimentacao(pCodigoSetor, inicial, final);
}

// Starts from a default for each filter field and lays the rows of pFiltros over it, so the result
// has an entry for every field whether or not it was filtered.
QList<TProduto::TCampoCadastro> TProduto::CamposDoCadastro(const TDataPacket& pFiltros)
{
    // Each entry holds the name, the first value, the last value and whether the field is a range.
    QList<TCampoCadastro> campos = {
        {u"cdProduto"_s, u"%"_s, {}, false},
        {u"nmProduto"_s, u"%"_s, {}, false},
        {u"cdFabricante"_s, u"%"_s, {}, false},
        {u"cdProdutoControle"_s, u"%"_s, {}, false},
        {u"Liquido"_s, u"%"_s, {}, false},
        {u"cdEnderecoSetor"_s, u"%"_s, {}, false},
        {u"nmEndereco"_s, QString(), u"999999999"_s, true},
    };
    for (const QString& numerico : TdmProdutoEstoque::CamposNumericos())
        campos.append({numerico, u"0"_s, u"999999999"_s, true});
    // A packet without fields means no filter. It has to return here, before its columns are
    // looked up.
    if (pFiltros.FieldCount() == 0)
        return campos;
    const int nome = pFiltros.IndiceDoCampo(u"nmCampo"_s);
    const int valor1 = pFiltros.IndiceDoCampo(u"vlCampo1"_s);
    // This column is optional: when it is absent the index is negative and the last value is read
    // as empty.
    const int valor2 = pFiltros.FieldIndex(u"vlCampo2"_s);
    // A row whose name matches no field has no effect. When two rows name the same field, the
    // later one replaces the values it fills in.
    for (int i = 0; i < pFiltros.RecordCount(); ++i)
        for (TCampoCadastro& campo : campos)
            if (pFiltros.Value(i, nome).toString() == campo.Nome) {
                // An empty value keeps the default (a range given by one bound), except where
                // empty means "no address": an address row with both bounds empty and a sector
                // row without a code match the products whose address reads as an empty text.
                const QString inicial = pFiltros.Value(i, valor1).toString();
                const QString final = valor2 >= 0 ? pFiltros.Value(i, valor2).toString() : QString();
                const bool semEndereco =
                    (campo.Nome == u"nmEndereco"_s && inicial.isEmpty() && final.isEmpty()) ||
                    (campo.Nome == u"cdEnderecoSetor"_s && inicial.isEmpty());
                if (semEndereco) {
                    // Clearing replaces the default, which would let other addresses through. For
                    // nmEndereco both bounds end up empty, and PesquisarCadastro leaves an empty
                    // upper bound as it is.
                    campo.Inicial.clear();
                    campo.Final.clear();
                    continue;
                }
                // For a numeric field, "5" with an empty second value gives the range 5 to
                // 999999999; an empty first value with "20" gives 0 to 20.
                if (!inicial.isEmpty())
                    campo.Inicial = inicial;
                // Fields that are not ranges ignore the second value.
                if (campo.Faixa && !final.isEmpty())
                    campo.Final = final;
            }
    return campos;
}

// Turns the filter rows into a TFiltroCadastro in two steps: CamposDoCadastro settles defaults and
// typed values, then each value is put in the form the query takes, as a pattern, an address bound
// or a number.
TDataPacket TProduto::PesquisarCadastro(const TDataPacket& pFiltros)
{
    const QList<TCampoCadastro> campos = CamposDoCadastro(pFiltros);
    // Finds a field by name and raises on an unknown one. The reference stays valid because campos
    // is const and lives until the method ends.
    const auto valor = [&campos](const QString& nome) -> const TCampoCadastro& {
        for (const TCampoCadastro& c : campos)
            if (c.Nome == nome)
                return c;
        throw Exception(u"Campo de filtro desconhecido: "_s + nome);
    };
    // A typed text matches itself; the default "%" matches everything.
    const auto padrao = [](const QString& texto) { return texto == u"%"_s ? texto : SemCuringas(texto); };
    TdmProdutoEstoque::TFiltroCadastro filtro;
    filtro.Produto = padrao(valor(u"cdProduto"_s).Inicial);
    const QString nome = valor(u"nmProduto"_s).Inicial;
    // The name is searched anywhere in the text: "cola" becomes "%cola%". The default is left
    // alone.
    filtro.Nome = nome == u"%"_s ? nome : u'%' + SemCuringas(nome) + u'%';
    filtro.Fabricante = padrao(valor(u"cdFabricante"_s).Inicial);
    filtro.Controle = padrao(valor(u"cdProdutoControle"_s).Inicial);
    filtro.Liquido = padrao(valor(u"Liquido"_s).Inicial);
    filtro.Setor = padrao(valor(u"cdEnderecoSetor"_s).Inicial);
    filtro.EnderecoInicial = valor(u"nmEndereco"_s).Inicial;
    filtro.EnderecoFinal = valor(u"nmEndereco"_s).Final;
    // The added nines keep the addresses that begin with the typed bound inside the range: in text
    // order "01020304" comes after "0102" but before "0102999999999999". An empty bound stays
    // empty, since it stands for products without an address.
    if (!filtro.EnderecoFinal.isEmpty())
        filtro.EnderecoFinal += u"999999999999"_s;
    // Faixas carries no names, so position alone ties a range to its field: the ranges must be
    // appended in the order of CamposNumericos.
    for (const QString& numerico : TdmProdutoEstoque::CamposNumericos()) {
        const TCampoCadastro& c = valor(numerico);
        bool ok1 = false;
        bool ok2 = false;
        const double inicial = c.Inicial.trimmed().toDouble(&ok1);
        const double final = c.Final.trimmed().toDouble(&ok2);
        if (!ok1 || !ok2)
            TProduto().LogExceptionSemPrefixo(u"Faixa inválida no filtro "_s + numerico + u'!');
        filtro.Faixas.append({inicial, final});
    }
    return TdmProdutoEstoque::Modulo().PesquisarCadastro(filtro);
}

TDataPacket TProduto::ListarEan(qint64 pCdProduto, int pCdProdutoControle, const QList<int>& pFiltroSetor,
                                int pOrdem)
{
    // An order other than 0 is passed on as true.
    return TdmProdutoEstoque::Modulo().ListarEan(pCdProduto, pCdProdutoControle, pFiltroSetor, pOrdem != 0);
}

int TProduto::EstoqueDisponivel() const
{
    // Asked of the database at each call; nothing is kept in the object.
    return TdmProdutoEstoque::Modulo().EstoqueDisponivel(FCodigo);
}

TDataPacket TProduto::ListarSaidas(int pCodigoEstacao) const
{
    return TdmProdutoEstoque::Modulo().ListarSaidas(FCodigo, pCodigoEstacao);
}
