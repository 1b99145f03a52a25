/*
 * Looks suppliers up and saves their minimum shelf life through TdmFornecedor. The save hands its
 * steps to TGravacaoCadastro as lambdas that share local variables, so the order in which they run
 * matters.
 */
#include "masterdata/uTFornecedor.h"

#include "frame/core/uException.h"
#include "frame/uTGravacaoCadastro.h"
#include "frame/uTHistorico.h"
#include "masterdata/uDmFornecedor.h"
#include "frame/data/uTextoSql.h"

#include <QVariant>

using namespace Qt::StringLiterals;

namespace {
const QString& codigoInvalido()
{
    static const QString texto = u"Código do Fornecedor inválido!"_s;
    return texto;
}
} // namespace

std::unique_ptr<TFornecedor> TFornecedor::PegarFornecedor(int pCodigo)
{
    // A number turned into text holds no wildcard, so the search finds that exact code; the blank
    // name accepts any supplier.
    const TDataPacket linhas = Pesquisar(QString::number(pCodigo), {});
    if (linhas.IsEmpty())
        TFornecedor().LogExceptionSemPrefixo(codigoInvalido());
    auto fornecedor = std::make_unique<TFornecedor>();
    fornecedor->setCodigo(linhas.AsInteger(0, u"cdFornecedor"_s));
    fornecedor->setNome(linhas.AsString(0, u"nmFornecedor"_s));
    fornecedor->setValidadeMinima(linhas.AsInteger(0, u"ValidadeMinima"_s));
    return fornecedor;
}

TDataPacket TFornecedor::Pesquisar(const QString& pCodigo, const QString& pFornecedor)
{
    const QString codigo = pCodigo.trimmed();
    // The code gets no "%" of its own, so 12 does not find 120, while the name is searched
    // anywhere in the text.
    return TdmFornecedor::Modulo().Pesquisar(codigo.isEmpty() ? u"%"_s : SemCuringas(codigo),
                                             u'%' + SemCuringas(pFornecedor.trimmed()) + u'%');
}

void TFornecedor::Salvar(THistorico& pHistorico)
{
    TdmFornecedor& dm = TdmFornecedor::Modulo();
    pHistorico.setObservacao(u"Alteração do Cadastro do Fornecedor"_s);
    // The previous value is read with the supplier table held, so that no other save
    // changes it between this read and the products' update.
    QVariant anterior;
    // The lambdas capture by reference, so passos and anterior must outlive the call to
    // TGravacaoCadastro::Salvar below.
    TGravacaoCadastro::TPassos passos;
    passos.Conferir = [&] {
        dm.ReservarFornecedores();
        anterior = dm.ValidadeMinima(FCodigo);
    };
    passos.Alterar = [&](int codigo) { return dm.AlterarValidadeMinima(codigo, FValidadeMinima); };
    // Suppliers come from the ERP only: code 0 is a supplier like any other, never a new one.
    passos.Inserir = [&] {
        // A result of 0 means that no supplier has code 0, and the save is refused instead of
        // creating one.
        if (passos.Alterar(0) == 0)
            throw Exception(codigoInvalido());
        return 0;
    };
    // Relies on Conferir having filled anterior before; otherwise the products would be compared
    // with an empty previous value.
    passos.Vinculos = [&](int codigo) { dm.AplicarValidadeAosProdutos(codigo, FValidadeMinima, anterior); };
    try {
        TGravacaoCadastro::Salvar(dm.Conexao(), FCodigo, passos, pHistorico, codigoInvalido());
    } catch (const Exception& e) {
        LogExceptionSemPrefixo(e.Message());
    }
}
