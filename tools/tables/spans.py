"""Lists of a generated table written as constant arrays and spans of them,
so that the table is constant data, placed at compile time, rather than
vectors built at start-up."""


def span_of(name, element, items, per_line=10):
    """The lines of `constexpr element nameData[]` and of the span `name`
    over it (an empty span for no items); items are C++ initialisers."""
    if not items:
        return ["const std::span<const %s> %s{};" % (element, name)]
    lines = ["constexpr %s %sData[] = {" % (element, name)]
    for k in range(0, len(items), per_line):
        lines.append("    " + ", ".join(items[k:k + per_line]) + ",")
    lines += ["};", "const std::span<const %s> %s{%sData};" % (element, name, name)]
    return lines


class Pool:
    """The lists of a table's rows, one after the other in one constant
    array; each row holds a span of its part."""

    def __init__(self, name, element):
        self.name, self.element, self.items = name, element, []

    def span(self, items):
        """The initialiser of a row's span over `items` (C++ initialisers)."""
        if not items:
            return "{}"
        at = len(self.items)
        self.items += items
        return "{%s + %d, %d}" % (self.name, at, len(items))

    def lines(self, per_line=10):
        """The array, written before the table that refers to it."""
        out = ["constexpr %s %s[] = {" % (self.element, self.name)]
        for k in range(0, len(self.items), per_line):
            out.append("    " + ", ".join(self.items[k:k + per_line]) + ",")
        return out + ["};"]
