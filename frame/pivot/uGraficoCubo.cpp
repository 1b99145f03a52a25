/*
 * Draws the totals of a pivot as a chart. Mostrar builds a complete new chart from the cube, with
 * one category for each first-level row group it finds among the lines, and swaps it for the one
 * on show. The values are read by tree node and not by table column, so the column fields do not
 * split them.
 */
#include "frame/pivot/uGraficoCubo.h"

#include "frame/core/uException.h"
#include "frame/pivot/uTCubo.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QValueAxis>

using namespace Qt::StringLiterals;

TGraficoCubo::TGraficoCubo(QWidget* parent) : QChartView(new QChart(), parent)
{
    setObjectName(u"chrRelatorio"_s);
    setRenderHint(QPainter::Antialiasing);
}

void TGraficoCubo::Mostrar(const TCubo& cubo, TDiagrama diagrama)
{
    auto* grafico = new QChart();
    QStringList categorias;
    QList<int> nos;
    // With row totals on, a first-level group appears as its own line when collapsed and as its
    // total line when expanded; both carry the same node, and the list of nodes keeps it from
    // being added twice.
    for (const TLinhaCubo& l : cubo.Linhas())
        if (l.Nivel == 1 && l.Tipo != TTipoLinhaCubo::TotalGeral && !nos.contains(l.No)) {
            categorias << l.Rotulos.value(0);
            nos << l.No;
        }
    // Node 0 is the root, so a pivot without row groups shows one category with the overall total.
    if (nos.isEmpty())
        nos << 0;
    const QList<const TCampoCubo*> dados = cubo.CamposDados();
    auto* eixoX = new QBarCategoryAxis();
    eixoX->append(categorias.isEmpty() ? QStringList{u"Total Geral"_s} : categorias);
    auto* eixoY = new QValueAxis();
    grafico->addAxis(eixoX, Qt::AlignBottom);
    grafico->addAxis(eixoY, Qt::AlignLeft);
    double maximo = 0;
    auto* barras = new QBarSeries();
    for (int d = 0; d < dados.size(); ++d) {
        QList<double> valores;
        for (int no : nos) {
            // Column node 0 takes the total over all columns. An empty value is plotted as 0.
            valores << cubo.ValorNo(no, 0, d).toDouble();
            maximo = std::max(maximo, valores.last());
        }
        if (diagrama == TDiagrama::Colunas) {
            auto* conjunto = new QBarSet(dados[d]->Titulo);
            conjunto->append(valores);
            barras->append(conjunto);
        } else {
            auto* linha = new QLineSeries();
            linha->setName(dados[d]->Titulo);
            for (qsizetype i = 0; i < valores.size(); ++i)
                linha->append(double(i), valores[i]);
            QPen caneta = linha->pen();
            caneta.setWidth(3);
            linha->setPen(caneta);
            grafico->addSeries(linha);
            linha->attachAxis(eixoY);
        }
    }
    if (diagrama == TDiagrama::Colunas) {
        grafico->addSeries(barras);
        barras->attachAxis(eixoX);
        barras->attachAxis(eixoY);
    } else {
        // The chart takes ownership only of series added to it, so the unused one is freed here.
        delete barras;
    }
    // Leaves a tenth of headroom: a maximum of 200 gives an axis up to about 220. With nothing
    // above zero the axis runs from 0 to 1, so the range is not empty.
    eixoY->setRange(0, maximo > 0 ? maximo * 1.1 : 1);
    // setChart hands the previous chart back to the caller, so it is fetched first and deleted
    // after the swap.
    QChart* antigo = chart();
    setChart(grafico);
    delete antigo;
}

int TGraficoCubo::Series() const
{
    int n = 0;
    for (QAbstractSeries* s : chart()->series()) {
        // A bar series holds one set for each data field, so its sets are counted; both kinds of
        // diagram thus give the same number.
        if (auto* b = qobject_cast<QBarSeries*>(s))
            n += int(b->count());
        else
            ++n;
    }
    return n;
}

void TGraficoCubo::SalvarImagem(const QString& arquivo)
{
    // Each side has its own minimum: a view of 800 x 200 gives a picture of 800 x 480.
    QImage imagem(size().expandedTo(QSize(640, 480)), QImage::Format_ARGB32);
    imagem.fill(Qt::white);
    QPainter p(&imagem);
    render(&p);
    p.end();
    if (!imagem.save(arquivo, "BMP"))
        throw Exception(u"Não foi possível gravar o arquivo \""_s + arquivo + u"\"."_s);
}
