// Proof that a write is all-or-nothing, with the failure seam of the query layer
// (frame/data/uFalhaInjetada.h): the write runs once per statement it makes, the k-th
// statement failing each time (k = 1, 2, ...), and after every failed run each table of the
// database must read exactly as before; when k passes its last statement the write must
// succeed. A later write's test copies this:
//
//   TEST_F(MinhaTabela, SaveIsAllOrNothing)
//   {
//       for (const auto tipo : {TFalhaInjetada::TTipo::Erro, TFalhaInjetada::TTipo::QuedaDeConexao}) {
//           const int comandos = wmstest::ProvarTudoOuNada(Conexao(), tipo, [&] {
//               TMinhaClasse objeto;          // built anew for each run, through the public API
//               objeto.setNome(u"Novo"_s);
//               objeto.Salvar(historico);
//           });
//           EXPECT_GE(comandos, 3);           // the write was really cut at each of them
//       }
//   }
//
// The write is given as a function that does the whole write from the start, so that
// each run begins from the same state; it must raise an Exception when a statement fails.
#pragma once

#include "frame/core/uException.h"
#include "frame/data/uConexao.h"
#include "frame/data/uFalhaInjetada.h"
#include "frame/data/uQuery.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace wmstest {

// Every row of every table of the database, as text, in an order that does not depend on
// how the rows are stored.
inline QString FotografiaDoBanco(TConexao conexao)
{
    TQuery tabelas(conexao,
                   conexao.Backend() == TBackend::SQLite
                       ? QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                        "name NOT LIKE 'sqlite%' ORDER BY name")
                       : QStringLiteral("SELECT table_name FROM information_schema.tables WHERE "
                                        "table_schema = current_schema() AND table_type = 'BASE TABLE' "
                                        "ORDER BY table_name"));
    QStringList nomes;
    for (tabelas.Open(); !tabelas.Eof(); tabelas.Next())
        nomes.append(tabelas.Field(0).toString());
    tabelas.Close();
    QString foto;
    for (const QString& nome : std::as_const(nomes)) {
        TQuery linhas(conexao, QStringLiteral("SELECT * FROM ") + nome);
        QStringList texto;
        for (linhas.Open(); !linhas.Eof(); linhas.Next()) {
            QStringList campos;
            for (int i = 0; i < linhas.FieldCount(); ++i) {
                const QVariant v = linhas.Field(i);
                campos.append(v.isNull() ? QStringLiteral("<null>") : v.toString());
            }
            texto.append(campos.join(u'|'));
        }
        linhas.Close();
        std::sort(texto.begin(), texto.end());
        foto += QStringLiteral("== ") + nome + u'\n' + texto.join(u'\n') + u'\n';
    }
    return foto;
}

// Runs the write failing at each of its statements in turn (see above); returns how many
// statements the write makes. Failures of the proof are reported as test failures.
inline int ProvarTudoOuNada(TConexao conexao, TFalhaInjetada::TTipo tipo,
                            const std::function<void()>& escrever)
{
    const QString antes = FotografiaDoBanco(conexao);
    // A bound, far above any write of the system, so that a write that never ends its
    // statements cannot hang the test.
    constexpr int limite = 500;
    for (int k = 1; k <= limite; ++k) {
        TFalhaInjetada::Armar(k, tipo);
        QString erro;
        bool falhou = false;
        try {
            escrever();
        } catch (const Exception& e) {
            falhou = true;
            erro = e.Message();
        }
        const bool disparou = TFalhaInjetada::Disparou();
        TFalhaInjetada::Desarmar();
        if (!disparou) {
            EXPECT_FALSE(falhou) << "the write fails on its own: " << erro.toStdString();
            EXPECT_NE(FotografiaDoBanco(conexao), antes) << "the write changed nothing";
            return k - 1;
        }
        EXPECT_TRUE(falhou) << "statement " << k << " failed and the write reported success";
        EXPECT_FALSE(erro.trimmed().isEmpty()) << "statement " << k;
        if (tipo == TFalhaInjetada::TTipo::QuedaDeConexao) {
            EXPECT_TRUE(erro.startsWith(QString::fromUtf16(TConexao::MensagemErroConexao)))
                << "statement " << k << ": " << erro.toStdString();
        }
        EXPECT_FALSE(conexao.InTransaction()) << "statement " << k << ": a transaction was left open";
        const QString depois = FotografiaDoBanco(conexao);
        EXPECT_EQ(depois, antes) << "statement " << k << " failed (" << erro.toStdString()
                                 << ") and part of the write was kept";
        if (depois != antes)
            return k;
    }
    ADD_FAILURE() << "the write made more than " << limite << " statements";
    return limite;
}

} // namespace wmstest
