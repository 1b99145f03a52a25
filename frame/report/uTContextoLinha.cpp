/*
 * Gives the hooks of one row editable styles, copying an element's base style only when it is
 * first asked for.
 */
#include "frame/report/uTContextoLinha.h"

TContextoLinha::TContextoLinha(TLeitor campo, TLeitor variavel, TGravador valor, TEstiloBase estiloBase,
                               int linha)
    : FCampo(std::move(campo)), FVariavel(std::move(variavel)), FValor(std::move(valor)),
      FEstiloBase(std::move(estiloBase)), FLinha(linha)
{
}

TEstilo& TContextoLinha::Estilo(const QString& elemento)
{
    // Use the returned reference before asking for another element: an insert may rehash and move
    // the entries.
    auto it = FEstilos.find(elemento);
    if (it == FEstilos.end())
        it = FEstilos.insert(elemento, FEstiloBase(elemento));
    return it.value();
}
