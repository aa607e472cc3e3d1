-- Staff: the login of an employee and what it may do in production.
CREATE TABLE valto_rh.funcionario (
    id_funcionario bigint PRIMARY KEY,
    nome varchar(150) NOT NULL,
    username varchar(60) UNIQUE,
    encerrar_ordem_producao smallint NOT NULL DEFAULT 0 CHECK (encerrar_ordem_producao IN (0, 1))
);
