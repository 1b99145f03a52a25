// Data module of the clients: lookups by code and by name, the search, and the route save.
#pragma once

#include "frame/data/uModuloDados.h"

#include <QString>

class TdmCliente;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmCliente* dmCliente;

class TdmCliente : public TDataModule<TdmCliente, &dmCliente>
{
public:
    static constexpr char16_t Descricao[] = u"de clientes";

    // Needs dmPrincipal: the queries run on its main connection.
    TdmCliente();

    // cdCliente, nmCliente, cdRota (0 when none) of the client of that code (no row when none).
    TDataPacket PegarCliente(int pCdCliente);
    // The same of the clients whose name equals the text, by code.
    TDataPacket PegarNomeCliente(const QString& pNome);
    // cdCliente, nmCliente, cdRota (0 when none) of the clients whose code as text and name
    // match the LIKE patterns (escape "\"; the name without letter case), by name.
    TDataPacket Pesquisar(const QString& pCodigo, const QString& pNome);
    // The client's route (its place in the route is left as it is), inside the caller's
    // transaction; returns the rows changed.
    int AlterarRota(int pCdCliente, int pCdRota);

private:
    TQuery qryPegarCliente;
    TQuery qryPegarNomeCliente;
    TQuery qryPesquisar;
    TQuery qryAlterarRota;
};
