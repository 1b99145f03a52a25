// The address, code and product labels: a large text (an address or an equipment code), a
// Code 128 bar code and a small descriptive line, in three sizes and the three printer
// languages. The command templates are fixed; the texts go in escaped for each language so
// that no typed character can change the printer job.
#pragma once

#include "frame/uTEtiqueta.h"

#include <QString>
#include <QStringList>

#include <memory>

enum TEtiquetaEnderecoTipo
{
    etEndereco = 0,
    etCodigo = 1,
    etProduto = 2
};

enum TEtiquetaEnderecoTamanho
{
    etPequena = 0,
    etMedia = 1,
    etGrande = 2
};

class TEtiquetaEndereco : public TEtiqueta
{
public:
    TEtiquetaEndereco() = default;

    TEtiquetaEnderecoTipo Tipo() const { return FTipo; }
    void setTipo(TEtiquetaEnderecoTipo valor) { FTipo = valor; }
    TEtiquetaEnderecoTamanho Tamanho() const { return FTamanho; }
    void setTamanho(TEtiquetaEnderecoTamanho valor) { FTamanho = valor; }
    // The large text; its length (6, 9 or any other) picks the layout of several templates.
    const QString& Endereco() const { return FEndereco; }
    void setEndereco(const QString& valor) { FEndereco = valor; }
    // The bar code's content.
    const QString& CodBarras() const { return FCodBarras; }
    void setCodBarras(const QString& valor) { FCodBarras = valor; }
    // The small descriptive line (product labels only).
    const QString& Produto() const { return FProduto; }
    void setProduto(const QString& valor) { FProduto = valor; }

    // Datamax DPL: every line ends in CR; control characters of the texts are dropped.
    std::unique_ptr<QStringList> ComandosDataMax() const override;
    // Zebra EPL2: text fields between double quotes, each line ending in CR; a double quote
    // or a backslash of the texts is written behind a backslash, control characters dropped.
    std::unique_ptr<QStringList> ComandosZebraEPL2() const override;
    // Zebra ZPL II: no CR; a text holding "^" or "~" goes in hexadecimal escapes (^FH),
    // control characters dropped.
    std::unique_ptr<QStringList> ComandosZebraZPL2() const override;

    // A text as each language receives it inside a field (see the overrides above). For ZPL
    // II the field's opening ("...^FD") comes back with "^FH" before "^FD" when needed.
    static QString TextoDataMax(const QString& pTexto);
    static QString TextoEPL2(const QString& pTexto);
    static QString CampoZPL2(const QString& pAbertura, const QString& pTexto);

private:
    TEtiquetaEnderecoTipo FTipo = etEndereco;
    TEtiquetaEnderecoTamanho FTamanho = etPequena;
    QString FEndereco;
    QString FCodBarras;
    QString FProduto;
};
