/*
 * Lists addresses from the base's dataset, to which it adds a calculated field with the masked
 * address. A row handler then colours the cells by address type and Status, and the page footer
 * grows by one line for the count.
 */
#include "reports/uFrmRelEnderecoGeral.h"

#include "frame/data/uClientDataSet.h"
#include "frame/data/uField.h"
#include "frame/uFuncoes.h"
#include "reports/uColunasQrp.h"

using namespace Qt::StringLiterals;

TFrmRelEnderecoGeral::TFrmRelEnderecoGeral(QWidget* parent) : TFrmRelBase(parent)
{
    const QString titulo = u"Endereçamento do CD"_s;
    setWindowTitle(titulo);
    DefinirTitulo(titulo);
    CdsRelBase().AddCalcField(TFieldDef(u"Endereco"_s, ftString, 30));
    // The mask comes from the same row as the address, so addresses with different masks can share
    // the list.
    CdsRelBase().setOnCalcFields([](TClientDataSet& d) {
        d.FieldByName(u"Endereco"_s)
            .setValue(AplicarMascara(d.FieldByName(u"nmEndereco"_s).AsString(),
                                     d.FieldByName(u"Mascara"_s).AsString()));
    });
    TLayoutRelatorio& l = Relatorio().Layout();
    l.Nome = u"EnderecoGeral"_s;
    MontarColunas(&l.CabecalhoColunas, l.Dados,
                  {{u"Código"_s, u"[CdEndereco]"_s, 16},
                   {u"Endereço"_s, u"[Endereco]"_s, 30},
                   {u"Cód.Prod"_s, u"[cdProduto]"_s, 18},
                   {u"Produto"_s, u"[nmProduto]"_s, 66},
                   {u"Tipo"_s, u"[nmEnderecoTipo]"_s, 28},
                   {u"Setor"_s, u"[nmEnderecoSetor]"_s, 32}});
    l.Dados.AntesDeImprimir = [](TContextoLinha& linha) {
        const bool bloqueado = linha.Campo(u"Status"_s).toInt() != 0;
        // The type is compared in capitals, so Picking and PICKING both print navy. Status changes
        // only the background: a picking address with Status 1 is navy on red.
        const QColor texto = linha.Campo(u"nmEnderecoTipo"_s).toString().toUpper() == u"PICKING"_s
                                 ? QColor(0, 0, 128)
                                 : QColor(0, 128, 0);
        for (const QString& e : {u"memCdEndereco"_s, u"memEndereco"_s, u"memcdProduto"_s, u"memnmProduto"_s,
                                 u"memnmEnderecoTipo"_s, u"memnmEnderecoSetor"_s}) {
            TEstilo& s = linha.Estilo(e);
            s.CorTexto = texto;
            if (bloqueado)
                s.CorFundo = QColor(Qt::red);
        }
    };
    TBanda& rod = l.RodapePagina;
    // The old height is where the new line starts: a footer of 8 would grow to 13, with the count
    // at 8, below what was there.
    const double y = rod.Altura;
    rod.Altura += 5;
    TElemento& rotulo = rod.Texto(u"memRotuloQtde"_s, QRectF(0, y, 30, 4.5), u"Qtde Endereço:"_s);
    rotulo.Estilo.Negrito = true;
    TElemento& qtde = rod.Texto(u"memQtdeEndereco"_s, QRectF(30, y, 30, 4.5), QString());
    qtde.Agregado = TAgregado::Contagem;
    qtde.CampoAgregado = u"CdEndereco"_s;
    qtde.Estilo.Negrito = true;
}
