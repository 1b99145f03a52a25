// Data module of general-purpose scratch queries: a business class closes one of them,
// writes its own statement and parameters into it and runs it, immediately before each
// use. The statements they hold between uses mean nothing.
#pragma once

#include "frame/data/uClientDataSet.h"
#include "frame/data/uDataPacket.h"
#include "frame/data/uQuery.h"

#include <QStringList>
#include <QVariantList>

#include <memory>

class TDmCadastroGeral
{
public:
    // Needs dmPrincipal: the queries run on its connections.
    TDmCadastroGeral();
    ~TDmCadastroGeral();
    TDmCadastroGeral(const TDmCadastroGeral&) = delete;
    TDmCadastroGeral& operator=(const TDmCadastroGeral&) = delete;

    // The provider over QryPesquisar: runs it with its current statement and parameters,
    // hands out all its rows as a data packet and closes it.
    TDataPacket dspPesquisar();

    // Runs the lines as the statement of QryPesquisar (with the values of its parameter
    // markers, in order) and returns a new memory table with all its fields and rows,
    // standing on the first row.
    std::unique_ptr<TClientDataSet> OpenSearch(const QStringList& Codigo,
                                               const QVariantList& Parametros = {});

    // On the main connection (commands logged, inside the caller's transaction).
    TQuery qryExcluir;  // deletes
    TQuery qryPegar;    // single-row reads
    TQuery QrySalvar;   // saves
    TQuery qryVinculos; // is a row still referred to, before deleting it
    // On the second connection name: searches handed out as data packets.
    TQuery QryPesquisar;
};

// The one instance for the whole run (null before it is created and after it is freed).
extern TDmCadastroGeral* DmCadastroGeral;
