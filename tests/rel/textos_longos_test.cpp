// A name longer than its column, pasted into a master-data save, is refused with a clear
// message naming the limit, on both backends alike: never stored cut short and reported as
// saved, never stored whole on one backend while the other refuses it, and never a bare
// database error. Nothing of the refused save stays behind.
#include "frame/core/uException.h"
#include "frame/data/uQuery.h"
#include "frame/uFuncao.h"
#include "frame/uTHistorico.h"
#include "masterdata/uTRota.h"
#include "masterdata/uTTransportadora.h"
#include "outbound/uTCaixaMotivoRetirada.h"
#include "masterdata/uTCaixaTipo.h"
#include "stock/uTDevolucaoMotivo.h"
#include "stock/uTEntradaTipo.h"
#include "stock/uTEntradaTipoConferencia.h"
#include "stock/uTEstoqueTipo.h"
#include "stock/uTSegregadoMotivo.h"
#include "support/uApoioCadastro.h"
#include "support/uBancoTeste.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {

// Must exceed the width of each name column tried below, or the oversized save would go through.
// The same number is put into the text the refusal must contain, so the two cannot drift apart.
constexpr int Comprimento = 40000;

// One master-data class under test. Salvar is run twice per entry, first with the oversized name
// and then with one that fits, so it builds its object afresh and carries nothing over from the
// refused try.
struct TSalvamento
{
    const char* Nome;
    std::function<void(const QString& nome)> Salvar;
    // The table and its name column.
    QString Tabela;
    // Goes unquoted into the SQL text and into TamanhoDaColuna, so it has to be the column's real
    // name.
    QString Coluna;
};

class TextosLongos : public BancoComModulos
{
protected:
    // A NULL result reads as 0, as with MAX(LENGTH(...)) over a table without rows.
    int Contar(const QString& sql) { return TQuery(Conexao(), sql).Valor().toInt(); }
};

TEST_F(TextosLongos, NameLongerThanItsColumnIsRefusedClearlyAndNothingIsStored)
{
    // The route's box type, driver and truck.
    for (
        const QString& sql :
        {u"INSERT INTO tbCaixaTipo (cdCaixaTipo, nmCaixaTipo, Altura, Largura, Comprimento, Volume, "
         u"Aproveitamento, "
         u"Peso, Capacidade, cdCaixaTipoStatus) VALUES (3, 'CAIXA PLASTICA', 10, 20, 30, 6000, 80, 450, 25, 1)"_s,
         u"INSERT INTO tbTransportadora (cdTransportadora, nmTransportadora, cdTransportadoraStatus) VALUES "
         u"(1, "
         u"'TRANSPORTES ALFA', 1)"_s,
         u"INSERT INTO tbTransportadoraMotorista (cdMotorista, nmMotorista, cdMotoristaStatus, "
         u"cdTransportadora) "
         u"VALUES (1, 'JOAO', 1, 1)"_s,
         u"INSERT INTO tbTransportadoraCaminhao (cdCaminhao, nmCaminhao, Placa, Altura, Largura, "
         u"Comprimento, Volume, "
         u"Aproveitamento, Capacidade, cdCaminhaoStatus, cdTransportadora) VALUES (1, 'TRUCK 1', 'ABC-1234', "
         u"200, "
         u"200, 500, 20000000, 90, 5000000, 1, 1)"_s})
        TQuery(Conexao(), sql).ExecSQL();
    // Entries run in this order on one database, and the fitting name of an earlier entry stays
    // stored while the later ones run.
    const TSalvamento salvamentos[] = {
        {"transportadora",
         [](const QString& nome) {
             TTransportadora t;
             t.setNome(nome);
             t.setStatus(std::make_unique<TTransportadoraStatus>(1, u"Ativa"_s));
             THistorico h = HistoricoDeTeste(Funcao::CadastroTransportadoras);
             t.Salvar(h);
         },
         u"tbTransportadora"_s, u"nmTransportadora"_s},
        {"rota",
         [](const QString& nome) {
             TRota r;
             r.setNome(nome);
             r.setStatus(std::make_unique<TRotaStatus>(1, QString()));
             THistorico h = HistoricoDeTeste(Funcao::CadastroPerfisUsuario);
             // The client list has its two columns and no rows: the route is saved without
             // clients, on box type 3, driver 1 and truck 1 inserted above.
             r.Salvar(3, 1, 1, TDataPacket({{u"cdCliente"_s, ftInteger}, {u"OrdemRota"_s, ftInteger}}), h);
         },
         u"tbRota"_s, u"nmRota"_s},
        {"tipo de caixa",
         [](const QString& nome) {
             TCaixaTipo t;
             t.setNome(nome);
             t.setAltura(10);
             t.setLargura(20);
             t.setComprimento(30);
             t.setAproveitamento(80);
             t.setPeso(450);
             t.setCapacidade(25);
             t.setStatus(std::make_unique<TCaixaTipoStatus>(1, u"Ativo"_s));
             THistorico h = HistoricoDeTeste(Funcao::CadastroPerfisUsuario);
             t.Salvar(h);
         },
         u"tbCaixaTipo"_s, u"nmCaixaTipo"_s},
        {"motivo de retirada",
         [](const QString& nome) {
             TCaixaMotivoRetirada m(0, nome);
             THistorico h = HistoricoDeTeste(Funcao::CadastroPerfisUsuario);
             m.Salvar(h);
         },
         u"tbCaixaMotivoRetirada"_s, u"nmCaixaMotivoRetirada"_s},
        {"motivo de devolução",
         [](const QString& nome) {
             TDevolucaoMotivo m(0, nome);
             THistorico h = HistoricoDeTeste(Funcao::CadastroPerfisUsuario);
             m.Salvar(h);
         },
         u"tbDevolucaoMotivo"_s, u"nmDevolucaoMotivo"_s},
        {"motivo de segregação",
         [](const QString& nome) {
             TSegregadoMotivo m(0, nome);
             THistorico h = HistoricoDeTeste(Funcao::CadastroPerfisUsuario);
             m.Salvar(h);
         },
         u"tbSegregadoMotivo"_s, u"nmSegregadoMotivo"_s},
        {"tipo de entrada",
         [](const QString& nome) {
             TEntradaTipo t;
             t.setNome(nome);
             t.Estoque().setCodigo(1);
             t.setTipoConferencia(std::make_unique<TEntradaTipoConferencia>(1, QString()));
             THistorico h = HistoricoDeTeste(Funcao::CadastroPerfisUsuario);
             t.Salvar(h);
         },
         u"tbEntradaTipo"_s, u"nmEntradaTipo"_s},
    };
    const QString longo = QString(Comprimento, u'X');
    for (const TSalvamento& s : salvamentos) {
        SCOPED_TRACE(s.Nome);
        // Both counts are taken anew for each entry, because the fitting save of the entry before
        // has already added its rows.
        const int linhas = Contar(u"SELECT COUNT(*) FROM "_s + s.Tabela);
        const int auditorias = Contar(u"SELECT COUNT(*) FROM tbHistorico"_s);
        try {
            s.Salvar(longo);
            // Reached when no exception came. The longest stored length tells a name cut to the
            // column's width from one stored whole at 40000.
            ADD_FAILURE() << "saved; stored length "
                          << Contar(u"SELECT MAX(LENGTH("_s + s.Coluna + u")) FROM "_s + s.Tabela);
        } catch (const Exception& e) {
            // A database code here would mean that the statement reached the server and that its
            // raw error came back.
            EXPECT_TRUE(e.CodigoBanco().isEmpty()) << e.Message().toStdString();
            // The text is matched up to the limit itself, which differs from column to column.
            EXPECT_TRUE(e.Message().contains(u"tem %1 caracteres; o máximo é "_s.arg(Comprimento)))
                << e.Message().toStdString();
        }
        EXPECT_EQ(Contar(u"SELECT COUNT(*) FROM "_s + s.Tabela), linhas);
        EXPECT_EQ(Contar(u"SELECT COUNT(*) FROM tbHistorico"_s), auditorias);
        EXPECT_FALSE(Conexao().InTransaction());

        // A name that fits is saved whole.
        const int tamanho = Conexao().TamanhoDaColuna(s.Tabela, s.Coluna);
        // A width of 0 would make the fitting name empty and the next check meaningless. The
        // assertion ends the whole test, so later entries are not tried.
        ASSERT_GT(tamanho, 0);
        // Exactly the column's width, the longest name that must still be accepted: a limit that
        // refused one character too early shows up here.
        const QString cabe = QString(tamanho, u'Y');
        EXPECT_NO_THROW(s.Salvar(cabe));
        // Compares the whole text, so a name that lost even its last character would count 0.
        EXPECT_EQ(Contar(u"SELECT COUNT(*) FROM "_s + s.Tabela + u" WHERE "_s + s.Coluna + u" = '"_s + cabe +
                         u"'"_s),
                  1);
    }
}

} // namespace
