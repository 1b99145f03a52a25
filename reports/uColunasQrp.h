// What the print containers share: columns laid out left to right (titles in bold on the
// column header, the texts on a data band), the name of a column's element, the masks of
// the addresses, and the copy of a band's look for a second band.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/report/uTLayoutRelatorio.h"

#include <QList>
#include <QString>
#include <QStringList>

struct TColunaQrp
{
    TColunaQrp(QString titulo, QString texto, double largura, QString formato = {},
               TAlinhamento alinhamento = TAlinhamento::Esquerda)
        : Titulo(std::move(titulo)), Texto(std::move(texto)), Largura(largura), Formato(std::move(formato)),
          Alinhamento(alinhamento)
    {
    }
    QString Titulo;
    QString Texto; // "[campo]", "[cdProduto] - [nmProduto]"...
    double Largura = 20;
    QString Formato;
    TAlinhamento Alinhamento = TAlinhamento::Esquerda;
};

// "mem" + the first field the text names ("[dtVencimento]" -> "memdtVencimento").
QString ElementoDaColuna(const QString& texto);
// Lays the columns from x (mm); titulos may be null (no titles). Returns the x after the last.
double MontarColunas(TBanda* titulos, TBanda& dados, const QList<TColunaQrp>& colunas, double x = 0,
                     double altura = 5);
// The rows with every column but those named (letter case ignored): a window's own computed
// columns left out before its rows reach a container that computes them itself.
TDataPacket SemCampos(const TDataPacket& pDados, const QStringList& pCampos);
// Bold text on every element of the band.
void Negrito(TBanda& banda);
// The two address masks of the system parameters, read once.
struct TMascarasEndereco
{
    QString Picking;
    QString Pallet;
    static TMascarasEndereco Ler();
};
