// What the per-row and per-cell hooks of a band see and may change while the band is
// printed: the row's fields, its line number, the variables, the band's colour and
// visibility, each element's style, and report values kept for later bands.
#pragma once

#include "frame/report/uTEstiloRelatorio.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>

class TContextoLinha
{
public:
    using TLeitor = std::function<QVariant(const QString&)>;
    using TGravador = std::function<void(const QString&, const QVariant&)>;
    using TEstiloBase = std::function<TEstilo(const QString&)>;

    TContextoLinha(TLeitor campo, TLeitor variavel, TGravador valor, TEstiloBase estiloBase, int linha);

    // A field of the row being printed (detail first, then master); an unknown name raises.
    QVariant Campo(const QString& nome) const { return FCampo(nome); }
    QVariant Variavel(const QString& nome) const { return FVariavel(nome); }
    // 1 for the first row of the band, 2 for the second...
    int Linha() const { return FLinha; }
    // Stores a report value: in the enclosing group when inside one, else for the report.
    void DefinirValor(const QString& nome, const QVariant& valor) { FValor(nome, valor); }

    // The style an element will be printed with; changing it changes this row only.
    TEstilo& Estilo(const QString& elemento);
    const QHash<QString, TEstilo>& Estilos() const { return FEstilos; }

    QColor CorFundo;
    bool Visivel = true;

private:
    TLeitor FCampo;
    TLeitor FVariavel;
    TGravador FValor;
    TEstiloBase FEstiloBase;
    int FLinha;
    QHash<QString, TEstilo> FEstilos;
};

// One printed field, handed to a band's per-cell hook before it is placed.
struct TCelula
{
    QString Elemento;
    QVariant Valor;
    QString Texto;
    TEstilo Estilo;
    const TContextoLinha* Linha = nullptr;
};
