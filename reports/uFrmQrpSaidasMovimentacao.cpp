/*
 * Prints the service analysis: a bold line per order, with its products and lots underneath and a
 * total at the end. The titles take two lines, one for the order and one for the products. Whether
 * the order group can be folded is decided only when output starts, so Button1Click and
 * ExportarPdf both call AjustarGrupo before passing control to the base class.
 */
#include "reports/uFrmQrpSaidasMovimentacao.h"

#include "reports/uColunasQrp.h"

using namespace Qt::StringLiterals;

TFrmQrpSaidasMovimentacao::TFrmQrpSaidasMovimentacao(QWidget* parent) : TFrmRelBase(parent)
{
    setWindowTitle(u"Relatórios Saída - Movimentação"_s);
    DefinirTitulo(u"Saídas - Análise de Atendimento"_s);
    TLayoutRelatorio& l = Relatorio().Layout();
    l.Nome = u"SaidasMovimentacao"_s;
    const auto d = TAlinhamento::Direita;
    TGrupo saida;
    saida.Nome = u"GroupHeader1"_s;
    saida.Campo = u"CdSaida"_s;
    saida.Cabecalho.Nome = u"GroupHeader1"_s;
    MontarColunas(nullptr, saida.Cabecalho,
                  {{{}, u"[CdSaida]"_s, 20},
                   {{}, u"[DtSaida]"_s, 20, u"dd/MM/yyyy"_s},
                   {{}, u"[CdCliente]"_s, 16},
                   {{}, u"[NmCliente]"_s, 60},
                   {{}, u"[nmSaidaStatus]"_s, 28},
                   {{}, u"[QtSolicitada]"_s, 16, {}, d},
                   {{}, u"[QtAtendida]"_s, 16, {}, d},
                   {{}, u"[PercAtendimento]"_s, 14, u"0.00"_s, d}});
    Negrito(saida.Cabecalho);
    l.Grupos.append(saida);
    // Only the titles of this call are wanted. The band and its one-letter expressions are
    // dropped, and the widths repeat those of the order group so that each title stands over its
    // value.
    TBanda semUso;
    MontarColunas(&l.CabecalhoColunas, semUso,
                  {{u"Saída"_s, u"[a]"_s, 20},
                   {u"Dt.Saída"_s, u"[b]"_s, 20},
                   {u"Cód.Cli."_s, u"[c]"_s, 16},
                   {u"Nome"_s, u"[e]"_s, 60},
                   {u"Status"_s, u"[f]"_s, 28},
                   {u"Solic."_s, u"[g]"_s, 16, {}, d},
                   {u"Atend."_s, u"[h]"_s, 16, {}, d},
                   {u"%Atend."_s, u"[i]"_s, 14, {}, d}});
    TBanda titulos2;
    MontarColunas(&titulos2, l.Dados,
                  {{u"Cód.Prod"_s, u"[CdProduto]"_s, 24},
                   {u"Descrição"_s, u"[NmProduto]"_s, 80},
                   {u"Setor"_s, u"[nmEnderecoSetor]"_s, 36},
                   {u"Lote"_s, u"[NmLote]"_s, 26},
                   {u"Qtd.Atendida"_s, u"[QtdLote]"_s, 24, {}, d}},
                  0);
    // The product titles go 5 lower, as the second title line, below those of the order; the
    // height set next covers both.
    for (TElemento e : titulos2.Elementos) {
        e.Area.translate(0, 5);
        l.CabecalhoColunas.Elementos.append(e);
    }
    l.CabecalhoColunas.Altura = 11;
    TBanda& resumo = l.Resumo;
    resumo.Nome = u"ReportSummary1"_s;
    resumo.Altura = 6;
    resumo.Texto(u"memTotalRotulo"_s, QRectF(0, 0, 80, 5), u"Total Solicitado:"_s).Estilo.Negrito = true;
    // The position 144 is the sum of the five widths before the Solic. column (20 + 20 + 16 + 60 +
    // 28), and the width of 16 is that column's own.
    TElemento& soma = resumo.Texto(u"memTotalSolicitada"_s, QRectF(144, 0, 16, 5), QString());
    soma.Agregado = TAgregado::Soma;
    soma.CampoAgregado = u"QtSolicitada"_s;
    soma.Estilo.Negrito = true;
    soma.Estilo.Alinhamento = d;
}

void TFrmQrpSaidasMovimentacao::AjustarGrupo()
{
    // The variable's text may carry single quotes, so they are removed before the comparison: '1'
    // in quotes and a bare 1 both count. Anything else, an empty value included, gives a plain
    // group.
    const bool drill = Relatorio().Variavel(u"vDrillDown"_s).toString().remove(u'\'') == u"1"_s;
    // Relies on the order group being the first in the layout, as the constructor leaves it;
    // first() must not be called on an empty list.
    Relatorio().Layout().Grupos.first().DrillDown = drill;
}

void TFrmQrpSaidasMovimentacao::Button1Click()
{
    // Done here and not in the constructor because the caller can set vDrillDown only once the
    // container exists.
    AjustarGrupo();
    TFrmRelBase::Button1Click();
}

QString TFrmQrpSaidasMovimentacao::ExportarPdf(const QString& arquivo)
{
    // Repeats the adjustment so that a PDF made without printing first follows the same variable.
    AjustarGrupo();
    return TFrmRelBase::ExportarPdf(arquivo);
}
