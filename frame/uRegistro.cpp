/*
 * Keeps the process-wide tables behind TRegistro: window factories and menu actions by class name,
 * and a list of data module factories. Subsystems fill them through Janela, Acao and DataModule.
 * The menu reads them back by class name, and start-up takes the modules from DataModulesEmOrdem,
 * so everything must be registered before those reads. The template overloads in the header end in
 * these same methods, with NomeDaClasse supplying the key.
 */
#include "frame/uRegistro.h"

#include <QHash>

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>

namespace {
QHash<QString, TRegistro::TFabricaJanela>& janelas()
{
    // Built on the first call, so a registration that runs during static initialisation still
    // finds a constructed table.
    static QHash<QString, TRegistro::TFabricaJanela> tabela;
    return tabela;
}

QHash<QString, TRegistro::TAcaoMenu>& acoes()
{
    static QHash<QString, TRegistro::TAcaoMenu> tabela;
    return tabela;
}

QList<std::pair<QString, TRegistro::TFabricaModulo>>& modulos()
{
    // A list and not a hash, because registration order places the classes that OrdemDosModulos
    // does not name.
    static QList<std::pair<QString, TRegistro::TFabricaModulo>> lista;
    return lista;
}

// The program's data modules in the order start-up creates them. Only the first position
// (the main data module, created before all of these) is binding; the others keep the
// order the program always had.
const char* const OrdemDosModulos[] = {
    "TdmParametro",
    "TdmHistorico",
    "TdmUsuario",
    "TdmUsuarioPerfil",
    "TdmUsuarioStatus",
    "TdmDevolucaoMotivo",
    "TdmSegregadoMotivo",
    "TdmFornecedor",
    "TdmEntradaStatus",
    "TdmEntradaTipo",
    "TdmImpressaoStatus",
    "TdmEndereco",
    "TdmEnderecoSetor",
    "TdmProduto",
    "TdmProdutoControle",
    "TdmProdutoEAN",
    "TdmEstoqueProducao",
    "TdmLote",
    "TdmEntrada",
    "TdmMovimentacao",
    "TdmEstoqueCrossDocking",
    "TdmEstoqueEspera",
    "TdmEstoqueSegregado",
    "TdmEstoqueExpedicao",
    "TdmCaminhao",
    "TdmCaminhaoStatus",
    "TdmCarga",
    "TdmMotorista",
    "TdmMotoristaStatus",
    "TDmRota",
    "TdmRotaStatus",
    "TdmTransportadora",
    "TdmTransportadoraStatus",
    "TdmCaixaTipo",
    "TdmCaixaTipoStatus",
    "TdmCliente",
    "TdmSaida",
    "TdmSaidaTipo",
    "TdmSaidaVolume",
    "TdmCaixa",
    "TdmCaixaMotivoRetirada",
    "TdmCargaStatus",
    "TdmErroExcecao",
    "TdmSaidaVolumeErro",
    "TdmCaixaStatus",
    "TdmEntradaTipoConferencia",
    "TdmFabricante",
    "TdmSaidaVolumeStatus",
    "TdmEstacao",
    "TdmEstoqueReserva",
    "TdmSaidaStatus",
    "TdmEstoqueReservaMotivo",
    "TdmEstoqueTipo",
    "TdmReposicao",
    "TDmCadastroGeral",
    "TdmReposicaoTipo",
    "TdmReposicaoStatus",
    "TDmEquiptoTransit",
    "TDmEnderecoLogistico",
};

// Returns the previous entry, so a caller can replace a registration for a while and restore it
// with a second call.
template <class Tabela, class Valor> Valor trocar(Tabela& tabela, const QString& classe, Valor valor)
{
    Valor anterior = tabela.value(classe);
    // An empty function removes the key instead of being stored; otherwise contains() in
    // Disponivel would report a class that has nothing to run.
    if (valor)
        tabela.insert(classe, std::move(valor));
    else
        tabela.remove(classe);
    return anterior;
}
} // namespace

TRegistro::TFabricaJanela TRegistro::Janela(const QString& classe, TFabricaJanela fabrica)
{
    return trocar(janelas(), classe, std::move(fabrica));
}

TRegistro::TAcaoMenu TRegistro::Acao(const QString& classe, TAcaoMenu acao)
{
    return trocar(acoes(), classe, std::move(acao));
}

TRegistro::TFabricaJanela TRegistro::FabricaDaJanela(const QString& classe)
{
    return janelas().value(classe);
}

TRegistro::TAcaoMenu TRegistro::AcaoDoMenu(const QString& classe)
{
    return acoes().value(classe);
}

bool TRegistro::Disponivel(const QString& classe)
{
    return !classe.isEmpty() && (janelas().contains(classe) || acoes().contains(classe));
}

void TRegistro::DataModule(const QString& classe, TFabricaModulo fabrica)
{
    auto& lista = modulos();
    // A class registered again keeps its old position; only its factory changes.
    const auto existente =
        std::find_if(lista.begin(), lista.end(), [&](const auto& par) { return par.first == classe; });
    if (existente != lista.end())
        existente->second = std::move(fabrica);
    else
        lista.append({classe, std::move(fabrica)});
}

QList<std::pair<QString, TRegistro::TFabricaModulo>> TRegistro::DataModulesEmOrdem()
{
    QList<std::pair<QString, TFabricaModulo>> ordenados;
    // Works on a copy, since takeAt below empties it and the registry must stay intact for later
    // calls.
    QList<std::pair<QString, TFabricaModulo>> resto = modulos();
    for (const char* nome : OrdemDosModulos) {
        const QString classe = QString::fromLatin1(nome);
        // Registered as X, TdmLote, TdmProduto, the result is TdmProduto, TdmLote, X. Names in the
        // fixed order that nobody registered are passed over.
        for (qsizetype i = 0; i < resto.size(); ++i) {
            if (resto.at(i).first == classe) {
                ordenados.append(resto.takeAt(i));
                break;
            }
        }
    }
    return ordenados + resto;
}

QString TRegistro::NomeDaClasse(const std::type_info& tipo)
{
    int estado = 0;
    // The demangled text is allocated with malloc, hence std::free, which also accepts null. If
    // demangling fails, the raw type name is used.
    char* nome = abi::__cxa_demangle(tipo.name(), nullptr, nullptr, &estado);
    const QString classe = QString::fromLatin1(estado == 0 && nome ? nome : tipo.name());
    std::free(nome);
    return classe;
}
