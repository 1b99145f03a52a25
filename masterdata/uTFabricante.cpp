/*
 * Turns typed text into manufacturer lookups through the TdmFabricante module.
 */
#include "masterdata/uTFabricante.h"

#include "masterdata/uDmFabricante.h"
#include "frame/data/uTextoSql.h"

using namespace Qt::StringLiterals;

std::unique_ptr<TFabricante> TFabricante::PegarFabricante(const QString& pCodigo)
{
    bool numero = false;
    // The flag tells a real code 0 from text that is blank, holds other characters or overflows an
    // int.
    const int codigo = pCodigo.trimmed().toInt(&numero);
    if (!numero)
        TFabricante().LogExceptionSemPrefixo(u"Código do Fabricante inválido!"_s);
    const TDataPacket linhas = TdmFabricante::Modulo().PegarFabricante(codigo);
    if (linhas.IsEmpty())
        TFabricante().LogExceptionSemPrefixo(u"Fabricante não encontrado!"_s);
    return std::make_unique<TFabricante>(linhas.AsInteger(0, u"cdFabricante"_s),
                                         linhas.AsString(0, u"nmFabricante"_s));
}

TDataPacket TFabricante::Pesquisar(const QString& pNome)
{
    // Typed wildcards are neutralised before the outer "%" signs are added; a blank text leaves
    // "%%", which matches any name.
    return TdmFabricante::Modulo().Pesquisar(u'%' + SemCuringas(pNome.trimmed()) + u'%');
}
