// Searches of the addressing windows: the address window's list over the whole range.
#include "bench/uConsultas.h"

#include "masterdata/uTEndereco.h"

using namespace Qt::StringLiterals;

namespace {
// "De" and "Até" left empty: every address of both types, shown with its type's mask.
const TCasoConsulta enderecos(
    "Endereco.ListarEnderecos",
    [] {
        // The masks are read once, when the window opens; the list's query is the last one.
        static const TEndereco::TMascaras mascaras = TEndereco::MascarasDoSistema();
        TDataPacket lista = TEndereco::ListarEnderecos(u"0"_s, u"999999999"_s, 3, 3, {}, u'T');
        TEndereco::FormatarLista(lista, TEscolhaMascara::DoTipo, mascaras, u"nmEndereco"_s, u"Endereco"_s);
        return lista;
    },
    [] {
        return TValores{{u"pInicial"_s, u"0"_s}, {u"pFinal"_s, u"999999999"_s}, {u"pTipo"_s, 3}};
    });
} // namespace
