// The chart view of a pivot: one series per data field over the first row level's groups,
// as columns or as lines (width 3); saved as a 32-bit picture.
#pragma once

#include <QChartView>

class TCubo;

class TGraficoCubo : public QChartView
{
    Q_OBJECT
public:
    enum class TDiagrama
    {
        Colunas,
        Linhas
    };

    explicit TGraficoCubo(QWidget* parent = nullptr);

    void Mostrar(const TCubo& cubo, TDiagrama diagrama = TDiagrama::Colunas);
    int Series() const;
    // A 32-bit picture of the chart written to the file, in BMP whatever its extension.
    void SalvarImagem(const QString& arquivo);
};
