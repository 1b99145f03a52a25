/*
 * Lays out the columns of printed reports and prepares the rows behind them. MontarColunas walks
 * the columns once, placing each title and its data element at the same x and naming both through
 * ElementoDaColuna. The other helpers work alone, on a packet, a band or the system parameters.
 */
#include "reports/uColunasQrp.h"

#include "frame/uTParametro.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

QString ElementoDaColuna(const QString& texto)
{
    static const QRegularExpression campo(u"\\[([^\\]]+)\\]"_s);
    const auto m = campo.match(texto);
    // Only the first bracketed field counts: "[cdProduto] - [nmProduto]" gives "memcdProduto".
    // Text without brackets is used whole.
    return u"mem"_s + (m.hasMatch() ? m.captured(1) : texto);
}

double MontarColunas(TBanda* titulos, TBanda& dados, const QList<TColunaQrp>& colunas, double x,
                     double altura)
{
    // Titles start 0.5 down, so their band needs more than the row height; a band already taller
    // keeps its height.
    if (titulos && titulos->Altura < altura + 1)
        titulos->Altura = altura + 1;
    if (dados.Altura < altura)
        dados.Altura = altura;
    for (const TColunaQrp& c : colunas) {
        const QString nome = ElementoDaColuna(c.Texto);
        if (titulos) {
            TElemento& t =
                titulos->Texto(u"tit"_s + nome.mid(3), QRectF(x, 0.5, c.Largura, altura), c.Titulo);
            t.Estilo.Negrito = true;
            t.Estilo.Alinhamento = c.Alinhamento;
        }
        TElemento& e = dados.Texto(nome, QRectF(x, 0, c.Largura, altura), c.Texto, c.Formato);
        e.Estilo.Alinhamento = c.Alinhamento;
        x += c.Largura;
    }
    return x;
}

TDataPacket SemCampos(const TDataPacket& pDados, const QStringList& pCampos)
{
    QList<TFieldDef> campos;
    QList<int> indices;
    for (int c = 0; c < pDados.FieldCount(); ++c)
        if (!pCampos.contains(pDados.Field(c).Name, Qt::CaseInsensitive)) {
            campos << pDados.Field(c);
            // Positions in the source packet, needed because the copy's columns shift once a field
            // is dropped.
            indices << c;
        }
    TDataPacket copia(campos);
    for (int i = 0; i < pDados.RecordCount(); ++i) {
        QVariantList linha;
        linha.reserve(indices.size());
        for (int c : indices)
            linha << pDados.Value(i, c);
        copia.AppendRow(linha);
    }
    return copia;
}

void Negrito(TBanda& banda)
{
    for (TElemento& e : banda.Elementos)
        e.Estilo.Negrito = true;
}

TMascarasEndereco TMascarasEndereco::Ler()
{
    return {TParametro::PegarParametro(u"endMascaraPicking"_s),
            TParametro::PegarParametro(u"endMascaraPallet"_s)};
}
