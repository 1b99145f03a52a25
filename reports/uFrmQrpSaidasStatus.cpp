/*
 * Lays out two reports in the constructor: the base's own, grouped by client, and FPrevisao,
 * grouped by route with sums in the group footer. The second reads the base's dataset through a
 * source of its own, so the rows are loaded once for both. Viewing or exporting it first copies
 * vDrillDown from the first report. Positions are added up from column widths, so a changed width
 * has to be carried to the titles, cells and sums in line with it.
 */
#include "reports/uFrmQrpSaidasStatus.h"

#include "frame/report/uFrmVisualizarRelatorio.h"
#include "frame/report/uTFonteDataSet.h"
#include "reports/uColunasQrp.h"

using namespace Qt::StringLiterals;

TFrmQrpSaidasStatus::TFrmQrpSaidasStatus(QWidget* parent) : TFrmRelBase(parent), FPrevisao(LayoutBase(true))
{
    const QString titulo = u"Saídas - Status (Análise Consolidada)"_s;
    setWindowTitle(titulo);
    DefinirTitulo(titulo);
    const auto d = TAlinhamento::Direita;
    const QString m3 = u"##,##0.000000"_s, kg = u"##,##0.000"_s;

    TLayoutRelatorio& l = Relatorio().Layout();
    l.Nome = u"SaidasStatus"_s;
    TGrupo cliente;
    cliente.Nome = u"GroupHeader1"_s;
    cliente.Campo = u"cdCliente"_s;
    cliente.DrillDown = true;
    cliente.Cabecalho.Nome = u"GroupHeader1"_s;
    // The widths repeat those of the first title line below, 60, 26, 14, 14, 14, 16, 22 and 24,
    // 190 in all, so each client value stands under its title.
    MontarColunas(nullptr, cliente.Cabecalho,
                  {{{}, u"[cdCliente] - [nmCliente]"_s, 60},
                   {{}, u"[nmRota]"_s, 26},
                   {{}, u"[TotSaidaCli]"_s, 14, {}, d},
                   {{}, u"[TotVolCli]"_s, 14, {}, d},
                   {{}, u"[VolFinCli]"_s, 14, {}, d},
                   {{}, u"[VolCanCli]"_s, 16, {}, d},
                   {{}, u"[VolumeCli]"_s, 22, m3, d},
                   {{}, u"[PesoCli]"_s, 24, kg, d}});
    Negrito(cliente.Cabecalho);
    // Both colours are written, so a client's cell does not depend on what an earlier one left.
    // With 3 in expedition, 5 finished and 1 cancelled the minimum is 9: a total of 8 prints red,
    // 9 prints black.
    cliente.Cabecalho.AntesDeImprimir = [](TContextoLinha& linha) {
        const double minimo = linha.Campo(u"VolExpCli"_s).toDouble() +
                              linha.Campo(u"VolFinCli"_s).toDouble() + linha.Campo(u"VolCanCli"_s).toDouble();
        linha.Estilo(u"memTotVolCli"_s).CorTexto =
            linha.Campo(u"TotVolCli"_s).toDouble() < minimo ? QColor(Qt::red) : QColor(Qt::black);
    };
    l.Grupos.append(cliente);
    TBanda& tit = l.CabecalhoColunas;
    MontarColunas(&tit, l.Dados,
                  {{u"Cliente"_s, u"[cdSaida]"_s, 60},
                   {u"Rota"_s, u"[dtSaida]"_s, 26, u"dd/MM/yyyy"_s},
                   {u"Saídas"_s, u"[nmSaidaTipo]"_s, 14},
                   {u"Vlm(s)"_s, u"[NmSaidaStatus]"_s, 14},
                   {u"Finaliz"_s, u"[qtVolumes]"_s, 14, {}, d},
                   {u"Cancelado"_s, u"[qtExpedicao]"_s, 16, {}, d},
                   {u"Vol(m3)"_s, u"[Volume]"_s, 22, m3, d},
                   {u"Peso(kg)"_s, u"[Peso]"_s, 24, kg, d}});
    // The order lines have titles of their own under the client's.
    TBanda titulosSaida;
    // Only the titles are wanted from the next call. The texts [a] to [j] just fill the column
    // entries; the cells made from them end in semUso, which is dropped.
    TBanda semUso;
    MontarColunas(&titulosSaida, semUso,
                  {{u"Saída"_s, u"[a]"_s, 20},
                   {u"Data"_s, u"[b]"_s, 20},
                   {u"Tipo"_s, u"[c]"_s, 22},
                   {u"Status"_s, u"[d]"_s, 24},
                   {u"Vol(s)"_s, u"[e]"_s, 14, {}, d},
                   {u"Exped"_s, u"[f]"_s, 14, {}, d},
                   {u"Finaliz"_s, u"[g]"_s, 14, {}, d},
                   {u"Cancel"_s, u"[h]"_s, 14, {}, d},
                   {u"Vol(m3)"_s, u"[i]"_s, 24, {}, d},
                   {u"Peso(kg)"_s, u"[j]"_s, 24, {}, d}});
    // The loop variable is a copy, so titulosSaida stays as built. The suffix keeps these names
    // apart from the first title line's, and the shift by 5 puts them below it; the height of 11
    // makes room for both lines.
    for (TElemento e : titulosSaida.Elementos) {
        e.Nome += u"2"_s;
        e.Area.translate(0, 5);
        tit.Elementos.append(e);
    }
    tit.Altura = 11;
    // The cells of the first call had the client's widths. What follows the band's first element
    // is removed before the ten order columns are built, whose widths also add up to 190.
    l.Dados.Elementos.erase(l.Dados.Elementos.begin() + 1, l.Dados.Elementos.end());
    MontarColunas(nullptr, l.Dados,
                  {{{}, u"[cdSaida]"_s, 20},
                   {{}, u"[dtSaida]"_s, 20, u"dd/MM/yyyy"_s},
                   {{}, u"[nmSaidaTipo]"_s, 22},
                   {{}, u"[NmSaidaStatus]"_s, 24},
                   {{}, u"[qtVolumes]"_s, 14, {}, d},
                   {{}, u"[qtExpedicao]"_s, 14, {}, d},
                   {{}, u"[qtFinalizado]"_s, 14, {}, d},
                   {{}, u"[qtCancelado]"_s, 14, {}, d},
                   {{}, u"[Volume]"_s, 24, m3, d},
                   {{}, u"[Peso]"_s, 24, kg, d}});

    // "Previsão para Geração de Cargas": per route, the orders' loose and closed boxes.
    TLayoutRelatorio& p = FPrevisao.Layout();
    p.Nome = u"PrevisaoCargas"_s;
    p.Titulo = u"Previsão para Geração de Cargas"_s;
    if (TElemento* e = p.CabecalhoPagina.Elemento(u"memTitulo"_s))
        e->Texto = p.Titulo;
    TGrupo rota;
    rota.Nome = u"GroupHeader1"_s;
    rota.Campo = u"cdRota"_s;
    rota.DrillDown = true;
    rota.Cabecalho.Nome = u"GroupHeader1"_s;
    MontarColunas(nullptr, rota.Cabecalho, {{{}, u"Rota: [cdRota] - [nmRota]"_s, 150}});
    Negrito(rota.Cabecalho);
    // One list serves both the route's footer and the detail columns, so the sums keep the widths
    // of the values above them. It holds three blocks of 16 + 24 + 22 = 62.
    const QList<TColunaQrp> somas = {
        {u"Vol(s)"_s, u"[CxaPla]"_s, 16, {}, d},     {u"Vol(m3)"_s, u"[VolFrac]"_s, 24, m3, d},
        {u"Peso(kg)"_s, u"[PesoFrac]"_s, 22, kg, d}, {u"Vol(s)"_s, u"[CxaFec]"_s, 16, {}, d},
        {u"Vol(m3)"_s, u"[VolFech]"_s, 24, m3, d},   {u"Peso(kg)"_s, u"[PesoFech]"_s, 22, kg, d},
        {u"Vol(s)"_s, u"[qtVolumes]"_s, 16, {}, d},  {u"Vol(m3)"_s, u"[Volume]"_s, 24, m3, d},
        {u"Peso(kg)"_s, u"[Peso]"_s, 22, kg, d}};
    rota.Rodape.Nome = u"GroupFooter1"_s;
    rota.Rodape.Texto(u"memFechamento"_s, QRectF(0, 0, 111, 5), u"Fechamento da Rota: [nmRota]"_s);
    // The sums begin where the order's own columns end: 20 + 20 + 71 = 111.
    double x = 111;
    for (const TColunaQrp& c : somas) {
        // For [CxaPla], ElementoDaColuna gives a name with a three-letter prefix; mid(3) drops it,
        // which leaves CxaPla as the field to add up and sumCxaPla as the element's name. This sum
        // spans 111 to 127, and the next starts at 127.
        TElemento& e = rota.Rodape.Texto(u"sum"_s + ElementoDaColuna(c.Texto).mid(3),
                                         QRectF(x, 0, c.Largura, 5), QString(), c.Formato);
        e.Agregado = TAgregado::Soma;
        e.CampoAgregado = ElementoDaColuna(c.Texto).mid(3);
        e.Estilo.Alinhamento = d;
        x += c.Largura;
    }
    rota.Rodape.Altura = 6;
    Negrito(rota.Rodape);
    p.Grupos.append(rota);
    p.CabecalhoColunas.Nome = u"Header1"_s;
    // Each heading spans one block of 62, starting at 111, 173 and 235; the last ends at 297.
    const struct
    {
        const char16_t* nome;
        const char16_t* texto;
        double x;
    } faixas[] = {{u"titFracionados", u"Fracionados", 111},
                  {u"titCxaFechada", u"Cxa Fechada", 173},
                  {u"titTotalSaida", u"Total por Saída", 235}};
    for (const auto& f : faixas) {
        TElemento& e = p.CabecalhoColunas.Texto(QString::fromUtf16(f.nome), QRectF(f.x, 0, 62, 5),
                                                QString::fromUtf16(f.texto));
        e.Estilo.Negrito = true;
        e.Estilo.Alinhamento = TAlinhamento::Centro;
    }
    TBanda titulos2;
    QList<TColunaQrp> colunas = {{u"Saída"_s, u"[cdSaida]"_s, 20},
                                 {u"Data"_s, u"[dtSaida]"_s, 20, u"dd/MM/yyyy"_s},
                                 {u"Cliente"_s, u"[cdCliente] - [nmCliente]"_s, 71}};
    colunas += somas;
    MontarColunas(&titulos2, p.Dados, colunas);
    for (TElemento e : titulos2.Elementos) {
        e.Area.translate(0, 5);
        p.CabecalhoColunas.Elementos.append(e);
    }
    p.CabecalhoColunas.Altura = 11;
    // FPrevisao is handed a plain pointer, so the member has to keep the source alive as long as
    // the report is used.
    FFontePrevisao = std::make_unique<TFonteDataSet>(&CdsRelBase());
    FPrevisao.DefinirDados(FFontePrevisao.get());
    for (const QString& v : {u"vModulo"_s, u"vVersao"_s, u"vUsuario"_s})
        FPrevisao.DefinirVariavel(v, Relatorio().Variavel(v));
}

void TFrmQrpSaidasStatus::VisualizarPrevisao()
{
    // Copied at each call, since the flag can be set on the first report after the constructor has
    // run.
    FPrevisao.DefinirVariavel(u"vDrillDown"_s, Relatorio().Variavel(u"vDrillDown"_s));
    TFrmVisualizarRelatorio::Visualizar(FPrevisao, FPrevisao.Layout().Titulo, this);
}

void TFrmQrpSaidasStatus::ExportarPdfPrevisao(const QString& arquivo)
{
    FPrevisao.DefinirVariavel(u"vDrillDown"_s, Relatorio().Variavel(u"vDrillDown"_s));
    FPrevisao.ExportarPdf(arquivo);
}
