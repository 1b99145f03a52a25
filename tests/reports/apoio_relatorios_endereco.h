// The fixture of the address report windows: a small layout with stock, a blocked free
// address and a pallet address, and what the tests read from the windows and the previews.
#pragma once

#include "frame/data/uClientDataSet.h"
#include "frame/report/uDialogosRelatorio.h"
#include "frame/report/uFrmVisualizarRelatorio.h"
#include "masterdata/apoio_produto.h"
#include "support/uJanelaTeste.h"

#include <QDialog>
#include <QStringList>

#include <functional>

namespace wmstest {

// The values of one field over the rows the dataset shows, in their order.
inline QStringList Coluna(const TClientDataSet& dados, const QString& campo)
{
    QStringList valores;
    for (int i = 0; i < dados.RecordCount(); ++i)
        valores << dados.Valor(i, dados.FieldByName(campo).Index()).toString();
    return valores;
}

class JanelaRelatorioEndereco : public BancoProdutos, public JanelaAberta
{
protected:
    // Sector 2 "GERAL": 010100001 (picking of 100001 DIPIRONA, 10 units), 010100002 (picking of
    // 100002 BENZETACIL, no stock), 010100003 (free, blocked). Sector 3 "FRIOS": 020100001
    // (free), 020100002 (picking of 100003 CLORETO, 5 units) and the pallet address
    // 020101001 with 7 units of 100003. 100001 takes 2000 cm3 a unit.
    void SetUp() override
    {
        BancoProdutos::SetUp();
        P->Setor(2, QStringLiteral("GERAL"));
        P->Setor(3, QStringLiteral("FRIOS"));
        const int a1 = P->Endereco(QStringLiteral("010100001"), 2);
        const int a2 = P->Endereco(QStringLiteral("010100002"), 2);
        P->Endereco(QStringLiteral("010100003"), 2);
        P->Bloquear(QStringLiteral("010100003"));
        P->Endereco(QStringLiteral("020100001"), 3);
        const int b2 = P->Endereco(QStringLiteral("020100002"), 3);
        const int pallet = P->Endereco(QStringLiteral("020101001"), 3);
        P->Produto(100001, QStringLiteral("DIPIRONA"), a1);
        P->Produto(100002, QStringLiteral("BENZETACIL"), a2);
        P->Produto(100003, QStringLiteral("CLORETO"), b2);
        P->Executar(QStringLiteral("UPDATE tbProduto SET Volume = 2000 WHERE cdProduto = 100001"));
        P->Estoque(a1, 100001, 1, 10);
        P->Estoque(b2, 100003, 2, 5);
        P->Estoque(pallet, 100003, 3, 7);
    }
    void TearDown() override
    {
        Fechar();
        TDialogosRelatorio::DefinirExibicao({});
        BancoProdutos::TearDown();
    }
    // The texts of every page of the report previewed next.
    static void CapturarImpressao(QStringList& textos)
    {
        TDialogosRelatorio::DefinirExibicao([&textos](QDialog& d) {
            auto& v = dynamic_cast<TFrmVisualizarRelatorio&>(d);
            v.Modelo().ConcluirTudo();
            for (int p = 0; p < v.Modelo().Documento().Paginas(); ++p)
                textos << v.Modelo().Documento().Textos(p);
        });
    }
};

// The demo database, for the windows' main path on the data shipped with the program.
class DemoRelatorioEndereco : public BancoComModulos, public JanelaAberta
{
protected:
    void TearDown() override
    {
        Fechar();
        TDialogosRelatorio::DefinirExibicao({});
        BancoComModulos::TearDown();
    }
};

} // namespace wmstest
