// Parser core: driver, tokens, runtimes, node base, options and text helpers.
