-- Demo boxes: one more withdrawal reason and a box withdrawn as lost, so that the reason
-- window lists three reasons and refuses to delete the two that boxes hold.
INSERT INTO tbCaixaMotivoRetirada (cdCaixaMotivoRetirada, nmCaixaMotivoRetirada) VALUES (3, 'CAIXA CONTAMINADA');
INSERT INTO tbCaixa (cdCaixa, cdCaixaTipo, cdCaixaStatus, cdCaixaMotivoRetirada) VALUES (900101, 2, 4, 2);
INSERT INTO tbCaixa (cdCaixa, cdCaixaTipo, cdCaixaStatus, cdCaixaMotivoRetirada) VALUES (900102, 2, 1, NULL);
