// How one printed element looks: font, colours, alignment, frame.
#pragma once

#include <QColor>
#include <QString>

enum class TAlinhamento
{
    Esquerda,
    Centro,
    Direita
};

struct TEstilo
{
    double TamanhoFonte = 8;
    bool Negrito = false;
    bool Italico = false;
    QColor CorTexto = QColor(Qt::black);
    QColor CorFundo; // invalid: transparent
    TAlinhamento Alinhamento = TAlinhamento::Esquerda;
    bool Borda = false;
    bool QuebraLinha = false;
    QString Familia = QStringLiteral("DejaVu Sans");

    bool operator==(const TEstilo&) const = default;
};
