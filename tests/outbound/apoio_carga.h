// What the load window tests and the load status report tests share: a fresh database with
// every data module and the demo data (loads in every status from 1 to 7), a logged user
// holding the rights given (function 29, the load window, to begin with), one window open at
// a time, and the lists and statements the cases read.
#pragma once

#include "db/uEsquema.h"
#include "frame/data/uClientDataSet.h"
#include "frame/data/uQuery.h"
#include "frame/report/uDialogosRelatorio.h"
#include "frame/uFrmPadrao.h"
#include "frame/uFuncoesGrid.h"
#include "frame/uTUsuario.h"
#include "support/uBancoTeste.h"
#include "support/uJanelaTeste.h"
#include "frame/uFuncao.h"

#include <QStringList>

namespace wmstest {

class DemoCargas : public BancoComModulos, public JanelaAberta
{
protected:
    void SetUp() override
    {
        BancoComModulos::SetUp();
        ASSERT_GT(TEsquema::CarregarDemo(Conexao()), 0);
        FUsuario.setCodigo(2);
        FUsuario.setNome(QStringLiteral("Operador"));
        Direitos({CodigoDe(Funcao::Cargas)});
        TfrmPadrao::DefinirUsuarioLogado(&FUsuario);
    }
    void TearDown() override
    {
        Fechar();
        TfrmPadrao::DefinirUsuarioLogado(nullptr);
        TDialogosRelatorio::DefinirExibicao({});
        TDialogosRelatorio::DefinirArquivo({});
        DefinirEscolhaArquivoExportacao({});
        BancoComModulos::TearDown();
    }
    // The functions the logged user holds.
    void Direitos(const QList<int>& funcoes)
    {
        TDataPacket f({TFieldDef(QStringLiteral("cdFuncao"), ftInteger)});
        for (int funcao : funcoes)
            f.AppendRow({funcao});
        FUsuario.setFuncoes(f);
    }
    void Executar(const QString& sql) { TQuery(Conexao(), sql).Executar(); }
    // Each row of the statement as its values joined by "|".
    QStringList Linhas(const QString& sql)
    {
        const TDataPacket p = TQuery(Conexao(), sql).Listar();
        QStringList linhas;
        for (int i = 0; i < p.RecordCount(); ++i) {
            QStringList valores;
            for (int c = 0; c < p.FieldCount(); ++c)
                valores << p.Value(i, c).toString();
            linhas << valores.join(u'|');
        }
        return linhas;
    }
    // The field's values in the order the dataset shows its rows.
    static QStringList Coluna(const TClientDataSet& dados, const QString& campo)
    {
        QStringList valores;
        for (int i = 0; i < dados.RecordCount(); ++i)
            valores << dados.Valor(i, dados.FieldByName(campo).Index()).toString();
        return valores;
    }

private:
    TUsuario FUsuario;
};

} // namespace wmstest
