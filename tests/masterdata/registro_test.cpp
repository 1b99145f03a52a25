// A subsystem makes its windows and data modules known through the registration alone:
// nothing in the frame names them.
#include "frame/uFrmPadrao.h"
#include "frame/uFrmPrincipal.h"
#include "frame/uRegistro.h"
#include "masterdata/uCadastros.h"
#include "masterdata/uDmRota.h"
#include "masterdata/uFrmCliente.h"
#include "support/uJanelaTeste.h"
#include "support/uRespostas.h"

#include <QAction>
#include <QMdiArea>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {

// A throw-away window of this folder, standing for the clients window.
class TfrmClienteDescartavel : public TfrmPadrao
{
    Q_OBJECT

public:
    TfrmClienteDescartavel() { resize(300, 200); }
};

// A throw-away data module.
struct TdmDescartavel
{
};

// What this folder's registration unit would do.
void RegistrarCadastrosDescartaveis()
{
    TRegistro::Janela<TfrmClienteDescartavel>(u"TFrmCliente"_s);
}

} // namespace

TEST(RegistroSubsistema, AWindowRegisteredByASubsystemIsEnabledInTheMenuAndOpens)
{
    const TRegistro::TFabricaJanela anterior = TRegistro::FabricaDaJanela(u"TFrmCliente"_s);
    RegistrarCadastrosDescartaveis();
    TRespostas respostas;
    {
        TfrmPrincipal frm;
        QAction* item = frm.ItemDoMenu({u"Cadastros"_s, u"Saída"_s, u"Clientes"_s});
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isEnabled());
        item->trigger();
        TfrmPadrao* janela = frm.JanelaAberta(u"TFrmCliente"_s);
        ASSERT_NE(janela, nullptr);
        EXPECT_NE(qobject_cast<TfrmClienteDescartavel*>(janela), nullptr);
        EXPECT_EQ(frm.Area()->subWindowList().size(), 1);
    }
    TRegistro::Janela(u"TFrmCliente"_s, anterior);
    TfrmPrincipal depois;
    EXPECT_EQ(depois.ItemDoMenu({u"Cadastros"_s, u"Saída"_s, u"Clientes"_s})->isEnabled(),
              static_cast<bool>(anterior));
}

// Data modules are created in the program's fixed order whatever the order of registration;
// a class the order does not name comes last.
TEST(RegistroSubsistema, DataModulesComeInTheFixedOrder)
{
    TRegistro::DataModule<TdmDescartavel>(u"TdmModuloNovo"_s);
    TRegistro::DataModule<TdmDescartavel>(u"TdmCliente"_s);
    TRegistro::DataModule<TdmDescartavel>(u"TdmEndereco"_s);
    QStringList ordem;
    for (const auto& [classe, criar] : TRegistro::DataModulesEmOrdem()) {
        ordem.append(classe);
        if (classe == u"TdmModuloNovo"_s) {
            EXPECT_TRUE(criar());
        }
    }
    const auto posicao = [&](const char16_t* classe) { return ordem.indexOf(QString::fromUtf16(classe)); };
    EXPECT_LT(posicao(u"TdmParametro"), posicao(u"TdmEndereco"));
    EXPECT_LT(posicao(u"TdmEndereco"), posicao(u"TdmCliente"));
    EXPECT_LT(posicao(u"TdmCliente"), posicao(u"TDmCadastroGeral"));
    EXPECT_EQ(posicao(u"TdmModuloNovo"), ordem.size() - 1);
    // Registering a class again replaces it instead of creating it twice.
    TRegistro::DataModule<TdmDescartavel>(u"TdmCliente"_s);
    EXPECT_EQ(TRegistro::DataModulesEmOrdem().size(), ordem.size());
}

// A class registered without a name is known by the name it is written with, the name the
// menu tree and the fixed order of the data modules use, letter case and all.
TEST(RegistroSubsistema, AClassIsRegisteredUnderItsOwnName)
{
    EXPECT_EQ(TRegistro::NomeDaClasse(typeid(TDmRota)), u"TDmRota"_s);
    EXPECT_EQ(TRegistro::NomeDaClasse(typeid(TFrmCliente)), u"TFrmCliente"_s);
    EXPECT_EQ(TRegistro::NomeDaClasse(typeid(TFrmCliente)),
              QString::fromLatin1(TFrmCliente::staticMetaObject.className()));
}

// The folder's own registration: the sector and address-type windows are in the menu and the
// address data modules are created at start-up.
TEST(RegistroSubsistema, TheAddressingWindowsAndModulesOfThisFolderAreRegistered)
{
    RegistrarCadastros();
    TRespostas respostas;
    TfrmPrincipal frm;
    for (const QString& item : {u"Setor"_s, u"Tipo Endereço"_s}) {
        QAction* acao = frm.ItemDoMenu({u"Cadastros"_s, u"Endereçamento"_s, item});
        ASSERT_NE(acao, nullptr) << item.toStdString();
        EXPECT_TRUE(acao->isEnabled()) << item.toStdString();
    }
    QStringList modulos;
    for (const auto& [classe, criar] : TRegistro::DataModulesEmOrdem())
        modulos.append(classe);
    for (const QString& classe : {u"TdmEndereco"_s, u"TdmEnderecoSetor"_s, u"TdmProdutoControle"_s})
        EXPECT_TRUE(modulos.contains(classe)) << classe.toStdString();
}

#include "registro_test.moc"
