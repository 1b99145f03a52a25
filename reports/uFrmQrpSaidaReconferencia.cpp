/*
 * Prints one line per day with the volumes checked, reconferred and in error, plus two
 * percentages. The rows themselves stay hidden; the day's footer sums them into named values and
 * the day's header shows those values. As the header prints before its footer, the report needs
 * two passes. The percentages are worked out while the header cells print, from the sums kept a
 * moment earlier in a shared table.
 */
#include "reports/uFrmQrpSaidaReconferencia.h"

#include "reports/uColunasQrp.h"

#include <QLocale>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
// A percentage of two day sums as printed: a zero base gives "0,00%".
QString percentual(double parte, double base)
{
    // The exact test for zero avoids a division that would give infinity or not-a-number.
    // QLocale() is the default locale, so the decimal sign follows it: 50 of 200 gives 25,00%
    // where the comma is used.
    return QLocale().toString(base == 0 ? 0.0 : parte * 100.0 / base, 'f', 2) + u'%';
}
} // namespace

TFrmQrpSaidaReconferencia::TFrmQrpSaidaReconferencia(QWidget* parent) : TFrmRelBase(parent)
{
    const QString titulo = u"Relatório de Reconferência de Volumes"_s;
    setWindowTitle(titulo);
    Relatorio().DefinirLayout(LayoutBase(true));
    DefinirTitulo(titulo);
    TLayoutRelatorio& l = Relatorio().Layout();
    l.Nome = u"SaidaReconferencia"_s;
    l.DuasPassagens = true;
    // These names tie three places together: this list, the footer elements that store the sums
    // and the header expressions such as [GH1Conf].
    l.Valores << u"GH1Conf"_s << u"GH1ReConf"_s << u"GH1VolErros"_s;
    const auto d = TAlinhamento::Direita;

    TBanda& tit = l.CabecalhoColunas;
    tit.Altura = 11;
    // The height y also picks the alignment: titles on the top line (y = 0) are centred over their
    // group, and those on the second line are set to the right like the numbers.
    auto titulo2 = [&tit](const QString& nome, double x, double w, double y, const QString& texto) {
        TElemento& e = tit.Texto(nome, QRectF(x, y, w, 5), texto);
        e.Estilo.Negrito = true;
        e.Estilo.Alinhamento = y > 0 ? TAlinhamento::Direita : TAlinhamento::Centro;
    };
    titulo2(u"titData"_s, 0, 27, 5, u"Data"_s);
    const QStringList grupos{u"Volumes"_s, u"Itens"_s, u"Unidades"_s};
    const QList<QStringList> subtitulos{
        {u"Conferido"_s, u"Reconferido"_s, u"%Reconf."_s, u"Erros"_s, u"% Erros"_s},
        {u"Conferido"_s, u"Reconferido"_s, u"%Reconf."_s, u"Erros"_s, u"% Erros"_s},
        {u"Conferida"_s, u"Reconferida"_s, u"%Reconf."_s}};
    // Each group is as wide as its subtitles, 20 apiece: Volumes starts at 27, Itens at 127 and
    // Unidades at 227, ending at 287.
    double x = 27;
    for (int g = 0; g < 3; ++g) {
        titulo2(u"tit"_s + grupos[g], x, 20.0 * double(subtitulos[g].size()), 0, grupos[g]);
        for (int s = 0; s < subtitulos[g].size(); ++s)
            titulo2(u"tit"_s + grupos[g] + QString::number(s), x + 20.0 * s, 20, 5, subtitulos[g][s]);
        x += 20.0 * double(subtitulos[g].size());
    }

    TGrupo dia;
    dia.Nome = u"GroupHeader1"_s;
    dia.Campo = u"dtSaida"_s;
    dia.DrillDown = true;
    TBanda& cab = dia.Cabecalho;
    cab.Nome = u"GroupHeader1"_s;
    cab.Altura = 5;
    cab.Texto(u"memDia"_s, QRectF(0, 0, 27, 5), u"[dtSaida]"_s, u"dd/MM/yyyy"_s);
    // The positions from here on, 27 to 107 in steps of 20, repeat those of the five Volumes
    // subtitles; move both together.
    cab.Texto(u"memGH1Conf"_s, QRectF(27, 0, 20, 5), u"[GH1Conf]"_s, u"###,##0"_s).Estilo.Alinhamento = d;
    cab.Texto(u"memGH1ReConf"_s, QRectF(47, 0, 20, 5), u"[GH1ReConf]"_s, u"###,##0"_s).Estilo.Alinhamento = d;
    // The text is a placeholder that the cell handler below replaces.
    cab.Texto(u"memPercReconf"_s, QRectF(67, 0, 20, 5), u"%Reconf"_s).Estilo.Alinhamento = d;
    cab.Texto(u"memGH1VolErros"_s, QRectF(87, 0, 20, 5), u"[GH1VolErros]"_s, u"###,##0"_s)
        .Estilo.Alinhamento = d;
    cab.Texto(u"memPercErros"_s, QRectF(107, 0, 20, 5), u"%Erros"_s).Estilo.Alinhamento = d;
    Negrito(cab);
    // The percentages of the day from the sums printed before them on the same line.
    auto somas = std::make_shared<QHash<QString, double>>();
    // The handler holds the table through a shared pointer, which keeps it alive after the
    // constructor ends. Each day's sums overwrite those of the day before. With 400 checked, 100
    // reconferred and 3 errors the line shows 25% and 3%, the errors being measured against the
    // reconferred volumes. A sum element must stand before the percentage that uses it.
    cab.AoImprimirCelula = [somas](TCelula& c) {
        if (c.Elemento.startsWith(u"memGH1"_s))
            somas->insert(c.Elemento, c.Valor.toDouble());
        else if (c.Elemento == u"memPercReconf"_s)
            c.Texto = percentual(somas->value(u"memGH1ReConf"_s), somas->value(u"memGH1Conf"_s));
        else if (c.Elemento == u"memPercErros"_s)
            c.Texto = percentual(somas->value(u"memGH1VolErros"_s), somas->value(u"memGH1ReConf"_s));
    };
    // The footer keeps the day's sums for the header (read on the final pass); it prints nothing.
    TBanda& rod = dia.Rodape;
    rod.Nome = u"GroupFooter1"_s;
    rod.Altura = 0.1;
    // Pairs each stored value with the dataset field it sums; the first name is also the element's
    // name.
    const struct
    {
        const char16_t* nome;
        const char16_t* campo;
    } valores[] = {{u"GH1Conf", u"qtVolumesConferidos"},
                   {u"GH1ReConf", u"qtVolumesReconferidos"},
                   {u"GH1VolErros", u"qtVolumesErros"}};
    for (const auto& v : valores) {
        TElemento& e = rod.Texto(QString::fromUtf16(v.nome), QRectF(0, 0, 1, 0.1), QString());
        e.Agregado = TAgregado::Soma;
        e.CampoAgregado = QString::fromUtf16(v.campo);
        e.Visivel = false;
    }
    l.Grupos.append(dia);
    // The volumes themselves are not printed.
    l.Dados.Visivel = false;
}
