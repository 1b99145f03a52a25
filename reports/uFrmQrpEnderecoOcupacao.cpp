/*
 * Prints the stock found at each address, with the address shown through the mask of its type. The
 * constructor prepares the masks, the calculated field and the columns but loads no rows. Filtrar
 * fetches them and hands them to DefinirDados, so it comes before printing.
 */
#include "reports/uFrmQrpEnderecoOcupacao.h"

#include "frame/data/uClientDataSet.h"
#include "frame/data/uField.h"
#include "frame/uFuncoes.h"
#include "reports/uColunasQrp.h"
#include "reports/uTImpressaoEstoque.h"

using namespace Qt::StringLiterals;

TFrmQrpEnderecoOcupacao::TFrmQrpEnderecoOcupacao(QWidget* parent) : TFrmRelBase(parent)
{
    setWindowTitle(u"Relatório - Ocupação de Endereços"_s);
    DefinirTitulo(u"Demonstrativo de Estoque por Endereço"_s);
    // The handler below keeps its own copy of the masks because it runs long after the constructor
    // has returned. A mask changed later shows only in a new container.
    const TMascarasEndereco m = TMascarasEndereco::Ler();
    CdsRelBase().AddCalcField(TFieldDef(u"Endereco"_s, ftString, 30));
    CdsRelBase().setOnCalcFields([m](TClientDataSet& d) {
        // The type name on the row decides the mask. The picking mask goes before the pallet mask
        // in the call.
        const QString mascara =
            EscolherMascara(TEscolhaMascara::PeloNomeDoTipo, d.FieldByName(u"NmEnderecoTIpo"_s).AsString(),
                            m.Picking, m.Pallet);
        d.FieldByName(u"Endereco"_s)
            .setValue(AplicarMascara(d.FieldByName(u"NmEndereco"_s).AsString(), mascara));
    });
    TLayoutRelatorio& l = Relatorio().Layout();
    l.Nome = u"EnderecoOcupacao"_s;
    MontarColunas(&l.CabecalhoColunas, l.Dados,
                  {{u"Endereço"_s, u"[Endereco]"_s, 28},
                   {u"Tipo"_s, u"[NmEnderecoTIpo]"_s, 24},
                   {u"Setor"_s, u"[nmEnderecoSetor]"_s, 30},
                   {u"Cód.Prod"_s, u"[CdProduto]"_s, 18},
                   {u"Descrição Produto"_s, u"[NmProduto]"_s, 70},
                   {u"Estoque"_s, u"[Estoque]"_s, 20, u"###,##0"_s, TAlinhamento::Direita}});
}

void TFrmQrpEnderecoOcupacao::Filtrar(const QList<int>& pSetores, const QString& pEnderecoInicial,
                                      const QString& pEnderecoFinal, QChar pSituacao)
{
    // The filter is passed on as received, with no check or reordering of the bounds here.
    DefinirDados(TImpressaoEstoque::OcupacaoEnderecos(pSetores, pEnderecoInicial, pEnderecoFinal, pSituacao));
}
