// Texts typed into the search dialogs, fuzzed and run through the real searches on a demo
// database: a search may refuse a text with a message of its own, but the database never
// fails on one, a typed text never becomes part of a statement's text (it always travels
// as a bound value), and "%" and "_" match themselves, not every row.
#include "db/uEsquema.h"
#include "frame/core/uException.h"
#include "frame/data/uDataPacket.h"
#include "frame/data/uFalhaInjetada.h"
#include "frame/uTUsuario.h"
#include "frame/uTUsuarioPerfil.h"
#include "masterdata/uTCaminhao.h"
#include "masterdata/uTCliente.h"
#include "masterdata/uTEndereco.h"
#include "masterdata/uTEnderecoSetor.h"
#include "masterdata/uTEnderecoTipo.h"
#include "masterdata/uTEnderecoLogistico.h"
#include "masterdata/uTEquiptoTransit.h"
#include "masterdata/uTFabricante.h"
#include "masterdata/uTFornecedor.h"
#include "masterdata/uTMotorista.h"
#include "masterdata/uTProduto.h"
#include "masterdata/uTEstacao.h"
#include "masterdata/uTRota.h"
#include "masterdata/uTRuaPicking.h"
#include "masterdata/uTTransportadora.h"
#include "outbound/uTCaixaMotivoRetirada.h"
#include "masterdata/uTCaixaTipo.h"
#include "outbound/uTSaidaVolume.h"
#include "stock/uTDevolucaoMotivo.h"
#include "stock/uTReposicao.h"
#include "stock/uTSegregadoMotivo.h"
#include "support/uBancoTeste.h"
#include "support/uGeradorFuzz.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {

// A search and the way one typed text reaches it (in its name or description field).
// Padrao: the typed text is itself the LIKE pattern (no wildcards added around it), so a
// "%" typed there means any text by design.
struct TPesquisa
{
    const char* Nome;
    std::function<TDataPacket(const QString&)> Rodar;
    bool Padrao = false;
};

const QList<TPesquisa>& Pesquisas()
{
    static const QList<TPesquisa> lista = {
        {"usuarios", [](const QString& t) { return TUsuario::Pesquisar(QString(), t); }},
        {"perfis", [](const QString& t) { return TUsuarioPerfil::Pesquisar(QString(), t); }},
        {"clientes", [](const QString& t) { return TCliente::Pesquisar(QString(), t); }},
        {"fabricantes", [](const QString& t) { return TFabricante::Pesquisar(t); }},
        {"fornecedores", [](const QString& t) { return TFornecedor::Pesquisar(QString(), t); }},
        {"tipos de endereco", [](const QString& t) { return TEnderecoTipo::Pesquisar(QString(), t); }, true},
        {"setores", [](const QString& t) { return TEnderecoSetor::Pesquisar(QString(), t, QString()); },
         true},
        {"setores do dialogo",
         [](const QString& t) { return TEnderecoSetor::Pesquisar2(QString(), t, QString()); }},
        {"enderecos", [](const QString& t) { return TEndereco::Pesquisar(t); }, true},
        {"ruas de picking", [](const QString& t) { return TRuaPicking::Pesquisar(QString(), t); }},
        {"produtos", [](const QString& t) { return TProduto::Pesquisar(QString(), t, QString()); }},
        {"transportadoras",
         [](const QString& t) { return TTransportadora::Pesquisar(QString(), t, QString()); }},
        {"motoristas",
         [](const QString& t) {
             return TMotorista::Pesquisar(QString(), t, QString(), QString(), QString());
         }},
        {"caminhoes",
         [](const QString& t) {
             return TCaminhao::Pesquisar(QString(), t, QString(), QString(), QString());
         }},
        {"placas",
         [](const QString& t) {
             return TCaminhao::Pesquisar(QString(), QString(), t, QString(), QString());
         }},
        {"rotas", [](const QString& t) { return TRota::Pesquisar(QString(), t, QString()); }},
        {"tipos de caixa",
         [](const QString& t) { return TCaixaTipo::Pesquisar(QString(), t, QString(), QString()); }},
        {"motivos de retirada",
         [](const QString& t) { return TCaixaMotivoRetirada::Pesquisar(QString(), t); }, true},
        {"motivos de devolucao", [](const QString& t) { return TDevolucaoMotivo::Pesquisar(QString(), t); },
         true},
        {"motivos de segregacao", [](const QString& t) { return TSegregadoMotivo::Pesquisar(QString(), t); },
         true},
        // Transit equipment: the search takes the name as a pattern by design; the dialog's
        // "Nome" looks for the text inside the names, and its "Código" reads a number.
        {"equipamentos transitaveis", [](const QString& t) { return TEquiptoTransit::Lista(0, t); }, true},
        {"equipamentos transitaveis pelo nome",
         [](const QString& t) { return TEquiptoTransit::Lista(0, TEquiptoTransit::FiltroNome(t)); }},
        {"codigo de equipamento transitavel",
         [](const QString& t) { return TEquiptoTransit::Lista(TEquiptoTransit::CodigoDoTexto(t), {}); },
         true},
        // Address logistic data: the description is a pattern by design; the dialog's
        // "Descrição" looks for the text inside the descriptions, and its "Código" reads a number.
        {"dados logisticos de enderecos", [](const QString& t) { return TEnderecoLogistico::Lista(0, t); },
         true},
        {"dados logisticos de enderecos pela descricao",
         [](const QString& t) {
             return TEnderecoLogistico::Lista(0, TEnderecoLogistico::FiltroDescricao(t));
         }},
        {"codigo de dados logisticos de enderecos",
         [](const QString& t) {
             return TEnderecoLogistico::Lista(TEnderecoLogistico::CodigoDaPesquisa(t), {});
         },
         true},
        // Code fields given letters, blanks and symbols: refused or matched, never a database error.
        {"codigo de usuario", [](const QString& t) { return TUsuario::Pesquisar(t, QString()); }, true},
        {"codigo de cliente", [](const QString& t) { return TCliente::Pesquisar(t, QString()); }, true},
        {"codigo de produto", [](const QString& t) { return TProduto::Pesquisar(t, QString(), QString()); },
         true},
        {"endereco do produto", [](const QString& t) { return TProduto::Pesquisar(QString(), QString(), t); },
         true},
        {"codigo de transportadora",
         [](const QString& t) { return TTransportadora::Pesquisar(t, QString(), QString()); }, true},
        {"codigo de rota", [](const QString& t) { return TRota::Pesquisar(t, QString(), QString()); }, true},
        {"codigo de tipo de caixa",
         [](const QString& t) { return TCaixaTipo::Pesquisar(t, QString(), QString(), QString()); }, true},
        // Replenishment orders: the product code and the picking address are patterns by design;
        // the typed filters of the collection lists bind the text, matched whole or inside.
        {"codigo de produto da reposicao", [](const QString& t) { return TReposicao::Pesquisar({}, t, {}); },
         true},
        {"endereco da reposicao", [](const QString& t) { return TReposicao::Pesquisar({}, {}, t); }, true},
        {"data da reposicao", [](const QString& t) { return TReposicao::Pesquisar(t, {}, {}); }, true},
        {"lote das transferencias para o picking",
         [](const QString& t) {
             return TReposicao::RelTransfPicking({{u"NmLote"_s, TFiltroReposicao::TOperador::Contem, t}});
         }},
        {"palete das transferencias para o picking",
         [](const QString& t) {
             return TReposicao::RelTransfPicking({{u"NmPallet"_s, TFiltroReposicao::TOperador::Igual, t}});
         }},
        // A station's number or name, each matched as typed (a blank one would list them all).
        {"estacoes de separacao", [](const QString& t) { return TEstacao::Pesquisar(t, t); }},
    };
    return lista;
}

// The mark every fuzzed text carries, to be looked for in the statements sent.
const QString Marca = u"Zq9w"_s;

class FuzzPesquisas : public BancoComModulos
{
protected:
    void SetUp() override
    {
        BancoComModulos::SetUp();
        ASSERT_GT(TEsquema::CarregarDemo(Conexao()), 0);
    }
    void TearDown() override
    {
        TFalhaInjetada::Gravar(false);
        BancoComModulos::TearDown();
    }

    // Runs the search with the text; fails the test on a database error, on any other kind of
    // failure, or when the mark reached a statement's text.
    static void Rodar(const TPesquisa& p, const QString& texto, int i)
    {
        TFalhaInjetada::Gravar(true);
        try {
            (void)p.Rodar(texto);
        } catch (const Exception& e) {
            EXPECT_TRUE(e.CodigoBanco().isEmpty())
                << p.Nome << ", input " << i << ": " << e.Message().toStdString();
            EXPECT_FALSE(e.Message().trimmed().isEmpty()) << p.Nome << ", input " << i;
        } catch (const std::exception& e) {
            ADD_FAILURE() << p.Nome << ", input " << i << ": " << e.what();
        }
        const QStringList enviados = TFalhaInjetada::Gravados();
        TFalhaInjetada::Gravar(false);
        for (const QString& sql : enviados)
            EXPECT_FALSE(sql.contains(Marca, Qt::CaseInsensitive))
                << p.Nome << ", input " << i << " reached the statement: " << sql.left(300).toStdString();
    }
};

TEST_F(FuzzPesquisas, TypedTextsNeverFailTheDatabaseNorReachTheStatements)
{
    const QList<QByteArray> sementes = {
        "Zq9w",     "Zq9w nome",        "Zq9w'%_[",         "%Zq9w%",          "Zq9w\\",
        "O'Zq9w--", "Zq9w; DROP TABLE", "Zq9w\xE2\x80\xAE", "\xEF\xBB\xBFZq9w"};
    const QList<QByteArray> dicionario = {"'",
                                          "''",
                                          "%",
                                          "_",
                                          "[",
                                          "]",
                                          "\\",
                                          "--",
                                          ";",
                                          "/*",
                                          "\"",
                                          "\x00",
                                          "\r\n",
                                          "\t",
                                          "\xFF",
                                          "\xC3\x28",
                                          "\xCC\x81",
                                          "\xE2\x80\xAE",
                                          "\xEF\xBB\xBF",
                                          "Zq9w",
                                          "ç",
                                          "NULL"};
    Gerador g(36);
    for (int n = 0; n < Pesquisas().size(); ++n) {
        const TPesquisa& p = Pesquisas()[n];
        const int vezes = Iteracoes(40);
        for (int i = 0; i < vezes; ++i) {
            QByteArray bytes = g.Mutar(g.Um(sementes), dicionario);
            if (i == 0)
                bytes = QByteArray(40000, 'x') + "Zq9w"; // longer than any field
            Rodar(p, Marca + QString::fromUtf8(bytes), i);
            if (testing::Test::HasFailure())
                return; // one search's failure is enough to read; the next ones would repeat it
        }
    }
}

// "%" and "_" typed alone find the rows that hold them, not every row, wherever the search
// looks for the text inside the names: each row listed holds the typed text in a column.
TEST_F(FuzzPesquisas, WildcardsTypedAloneMatchThemselves)
{
    for (const TPesquisa& p : Pesquisas()) {
        if (p.Padrao)
            continue;
        for (const QString& curinga : {u"%"_s, u"_"_s, u"%%"_s, u"__"_s}) {
            TDataPacket linhas;
            try {
                linhas = p.Rodar(curinga);
            } catch (const Exception& e) {
                ADD_FAILURE() << p.Nome << " with \"" << curinga.toStdString()
                              << "\": " << e.Message().toStdString();
                continue;
            }
            for (int i = 0; i < linhas.RecordCount(); ++i) {
                bool contem = false;
                for (int c = 0; c < linhas.FieldCount() && !contem; ++c)
                    contem = linhas.Value(i, c).toString().contains(curinga);
                EXPECT_TRUE(contem) << p.Nome << " with \"" << curinga.toStdString() << "\" listed row " << i;
            }
        }
    }
}

// The registry report's filter values, as typed in its editors and pasted: every field with
// fuzzed first and second values runs or is refused with a message, never a database error,
// and the typed text never reaches a statement.
TEST_F(FuzzPesquisas, RegistryFilterValuesRunOrAreRefused)
{
    const QList<QByteArray> sementes = {"Zq9w", "10",     "0",  "999999999", "010203004",
                                        "SIM",  "Zq9w%_", "-1", "1e9"};
    const QList<QByteArray> dicionario = {
        "'", "%", "_", "[", "\\", ".", ",", "-", " ", "\xFF", "\xCC\x81", "99999999999999999999", "Zq9w"};
    Gerador g(38);
    const QList<TProduto::TCampoCadastro> campos = TProduto::CamposDoCadastro();
    ASSERT_FALSE(campos.isEmpty());
    const int vezes = Iteracoes(200);
    for (int i = 0; i < vezes; ++i) {
        TDataPacket filtros({TFieldDef(u"nmCampo"_s, ftString), TFieldDef(u"vlCampo1"_s, ftString),
                             TFieldDef(u"vlCampo2"_s, ftString)});
        const QString v1 = QString::fromUtf8(g.Mutar(g.Um(sementes), dicionario));
        const QString v2 = QString::fromUtf8(g.Mutar(g.Um(sementes), dicionario));
        filtros.AppendRow({g.Um(campos).Nome, v1, v2});
        TFalhaInjetada::Gravar(true);
        try {
            (void)TProduto::PesquisarCadastro(filtros);
        } catch (const Exception& e) {
            EXPECT_TRUE(e.CodigoBanco().isEmpty()) << "input " << i << ": " << e.Message().toStdString();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "input " << i << ": " << e.what();
        }
        const QStringList enviados = TFalhaInjetada::Gravados();
        TFalhaInjetada::Gravar(false);
        for (const QString& sql : enviados)
            EXPECT_FALSE(sql.contains(Marca, Qt::CaseInsensitive))
                << "input " << i << " reached the statement";
    }
}

// The "order.volume" codes of the collectors and the volume windows, fuzzed: a volume or a
// clear refusal, never a database error.
TEST_F(FuzzPesquisas, VolumeCodesAreFoundOrRefused)
{
    const QList<QByteArray> sementes = {"700010.1", "700010.01", "11", "700010.", ".1", "1.2.3", "-1.1"};
    const QList<QByteArray> dicionario = {
        ".", ",", "-", "+", "e9", "0x", " ", "\x00", "%", "'", "99999999999999999999"};
    Gerador g(37);
    const int vezes = Iteracoes(300);
    for (int i = 0; i < vezes; ++i) {
        const QString texto = QString::fromUtf8(g.Mutar(g.Um(sementes), dicionario));
        try {
            (void)TSaidaVolume::PegarVolume(texto);
        } catch (const Exception& e) {
            EXPECT_TRUE(e.CodigoBanco().isEmpty()) << "input " << i << ": " << e.Message().toStdString();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "input " << i << ": " << e.what();
        }
    }
}

} // namespace
