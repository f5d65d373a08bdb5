# Tidies pandoc's roff so that mandoc's lint finds nothing to warn about: no
# paragraph macro right after a section heading, and code in the constant-width
# font by a name that both groff and mandoc know.
/^\.SH /{
n
/^\.PP$/d
}
s/\\f\[C\]/\\f(CR/g
