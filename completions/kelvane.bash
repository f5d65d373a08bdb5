# bash completion for kelvane: its options, and model files by their .tarvo extension.

_kelvane()
{
    local cur prev words cword
    _init_completion || return

    # An option is known by its letter alone, so -oreport takes the next word too.
    case $prev in
        -o*)
            _filedir
            return
            ;;
        -p* | -r*)
            # NAME=VALUE
            return
            ;;
    esac

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W '-B -d -h -l -n -o -p -r -sModelOnly -sAll -v -z' -- "$cur"))
        return
    fi
    _filedir tarvo
} && complete -F _kelvane kelvane
