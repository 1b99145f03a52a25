// Where each subsystem makes its windows and data modules known to the frame.
//
// The frame owns the menu tree and the start-up, but knows no subsystem: a menu item names
// the class of the window it opens, and is enabled only when some subsystem registered a
// factory (or an action) for that class; start-up creates the registered data modules in
// the fixed order of the program. Each subsystem folder registers everything of its own from
// one unit (masterdata/uCadastros.cpp, stock/uEstoque.cpp, ...), and the program calls those
// units before the data modules and the main window are created.
//
// A class is registered under its own C++ name, the name the menu tree and the fixed order
// of the data modules use:
//
//     void RegistrarCadastros()
//     {
//         TRegistro::DataModule<TdmProduto>();
//         TRegistro::Janela<TfrmProdutoCadastrar>();
//     }
#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>

class QWidget;
class TfrmPadrao;

class TRegistro
{
public:
    // Creates a work window of one class (the window's own creation code runs now).
    using TFabricaJanela = std::function<TfrmPadrao*()>;
    // A menu item that does its own work instead of opening a work window (print containers).
    using TAcaoMenu = std::function<void(QWidget* principal)>;
    // Creates a data module; it lives until the module list is freed.
    using TFabricaModulo = std::function<std::shared_ptr<void>()>;

    // The window a menu item of that class opens; an empty function removes the class.
    // Returns the factory registered before (empty when there was none).
    static TFabricaJanela Janela(const QString& classe, TFabricaJanela fabrica);
    template <class T> static void Janela(const QString& classe)
    {
        Janela(classe, [] { return static_cast<TfrmPadrao*>(new T()); });
    }
    template <class T> static void Janela() { Janela<T>(NomeDaClasse(typeid(T))); }
    // The work a menu item of that class does itself; an empty function removes it.
    static TAcaoMenu Acao(const QString& classe, TAcaoMenu acao);

    static TFabricaJanela FabricaDaJanela(const QString& classe);
    static TAcaoMenu AcaoDoMenu(const QString& classe);
    // Whether a menu item of that class has something to open or do.
    static bool Disponivel(const QString& classe);

    // A data module created at start-up at the place the program's fixed order gives its
    // class (a class the order does not name comes after those it names, in registration
    // order). Registering a class again replaces its factory.
    static void DataModule(const QString& classe, TFabricaModulo fabrica);
    template <class T> static void DataModule(const QString& classe)
    {
        DataModule(classe, [] { return std::static_pointer_cast<void>(std::make_shared<T>()); });
    }
    template <class T> static void DataModule() { DataModule<T>(NomeDaClasse(typeid(T))); }
    // The registered data modules in creation order.
    static QList<std::pair<QString, TFabricaModulo>> DataModulesEmOrdem();

    // The name a class is written with in the source ("TdmProduto" for class TdmProduto).
    static QString NomeDaClasse(const std::type_info& tipo);
};
